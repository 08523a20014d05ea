#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uintptr_t PageSize = 4096;
constexpr std::uintptr_t JustPastAPage = 16;
constexpr std::size_t BlockSize = 2 * sizeof(void*);
constexpr int MostTries = 100'000;

/// What was taken on the way, reachable from here and so not lost.
void* taken[MostTries];

/// Frees a chunk of the block's size that starts just past a page. Without a quarantine, the next chunk of that size is
/// this one.
bool FreeAChunkJustPastAPage()
{
    for (void*& chunk : taken) {
        chunk = std::malloc(BlockSize);
        if (reinterpret_cast<std::uintptr_t>(chunk) % PageSize == JustPastAPage) {
            std::free(chunk);
            chunk = nullptr;
            return true;
        }
    }
    return false;
}

} // namespace

/// The leak check at exit, with the main thread's dynamic TLS block of a library just past a page, and a chunk that
/// only that block points to. A crash of the check fails this program, and so does a report of that chunk as lost.
int main()
{
    void* library = dlopen(HELVARD_TLS_LIBRARY, RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* const heldByThisThread = reinterpret_cast<void** (*)()>(dlsym(library, "HeldByThisThread"));
    if (heldByThisThread == nullptr || !FreeAChunkJustPastAPage()) {
        std::fprintf(stderr, "Could not set up the test\n");
        return 2;
    }
    void** const block = heldByThisThread();
    if (reinterpret_cast<std::uintptr_t>(block) % PageSize != JustPastAPage) {
        std::fprintf(stderr, "The TLS block is at %p, not just past a page\n", static_cast<void*>(block));
        return 2;
    }
    block[0] = std::malloc(100);
    return 0;
}
