// Linked into every program that is built with the sanitizers.

// Fontconfig keeps offsets in place of pointers, so what it still holds at the end looks lost. Now and then
// so does a block of the software graphics driver's, which the driver still frees when its display is ended;
// ending the display at exit would only show what the driver itself loses as it unloads.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// A failed check of the standard library comes with a stack. The runtime is kept from guessing where the
// graphics driver's thread-local blocks lie: now and then it guesses wrong, and its leak check crashes.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:intercept_tls_get_addr=0";
}
