// Thread-local data of a library opened at run time, which the C library places on the heap when a thread first uses
// it.

thread_local void* held[2];

extern "C" void** HeldByThisThread()
{
    return held;
}
