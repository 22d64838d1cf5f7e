// The graphics driver keeps memory in its own globals. Once it is unloaded, the leak check takes that for lost.
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

#endif
