// Preloaded into a process, this makes one kind of system call fail from its Nth call on, as a disk that fills up or
// goes bad would: FAIL_CALL is write, fsync or rename, and FAIL_AT counts from 1. Writes to the standard streams count
// for nothing and always go through.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsDue(const char* call) {
    static const char* const failing = std::getenv("FAIL_CALL");
    static const long from = std::getenv("FAIL_AT") ? std::atol(std::getenv("FAIL_AT")) : 0;
    static long calls = 0;
    return failing && std::strcmp(failing, call) == 0 && ++calls >= from;
}

template <class Call>
Call Real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    if (descriptor > STDERR_FILENO && IsDue("write")) {
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, bytes, count);
}

int fsync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fsync");
    if (IsDue("fsync")) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

int rename(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    if (IsDue("rename")) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}
}
