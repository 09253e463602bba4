// What the stand-ins preloaded into the sound tests share.
#pragma once

#include <dlfcn.h>

// The function that a stand-in takes the place of.
template <typename TFunction>
TFunction RealFunction(const char *name)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

// Kept by the stand-ins that watch devices start (pcm_start_watch.cpp). A
// device starts at the end of the output's start-up, once its buffer is
// filled; what is asked of it after that is the output's playing.
// Whether this device has started since it was opened.
bool DeviceStarted(void *pcm);
// Whether any device has started.
bool AnyDeviceStarted();

// What a stand-in keeps for the whole run. It is never freed: a sound thread
// left blocked at the end of the process may still use it while the exit
// handlers run.
template <typename TState>
TState &LastingState()
{
    static TState *const state = new TState;
    return *state;
}
