// LeakSanitizer reads these at start-up: allocations that system libraries keep for the whole
// process are not leaks of ours. Only library-internal frames are named here.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

// The list of matched suppressions is noise in every run.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
