// What the stand-ins preloaded into the sound tests share.
#pragma once

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

// The function that a stand-in takes the place of.
template <typename TFunction>
TFunction RealFunction(const char *name)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

// Whether the caller is not the main thread, where sound starts.
inline bool OffMainThread() { return syscall(SYS_gettid) != getpid(); }
