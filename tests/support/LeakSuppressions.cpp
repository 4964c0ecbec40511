// LeakSanitizer reads this at start-up: allocations that system libraries keep for the whole
// process are not leaks of ours. Only library-internal frames are named here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
