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

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
}
