// Linked into every program of the sanitize preset, so that the leak check reports only what the project can mend.

extern "C" {

/// Mesa's driver keeps some memory in its globals, which would look lost once the driver has been unloaded.
int dlclose(void*)
{
    return 0;
}

/// Leaks inside system libraries.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libpulse\n";
}

/// The checker scans a thread's dynamic TLS where a guess at an older C library's layout puts it. With this library the
/// guess is wrong: a block that happens to start 16 bytes past a page is read as a header, and the checker's tracer
/// then scans a range that is not there and crashes. What those blocks hold is found all the same, through the
/// library's own table of them, which is on the heap and which the thread's static TLS points to.
const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
}
