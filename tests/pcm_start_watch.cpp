// Linked into the stand-ins that tell the output's start-up from its playing.
#include "alsa_stand_in.h"

#include <atomic>
#include <mutex>
#include <set>

namespace {

struct TStartedDevices {
    std::mutex mutex;
    std::set<void *> devices;
    std::atomic<bool> anyStarted{false};
};

TStartedDevices &Started() { return LastingState<TStartedDevices>(); }

}  // namespace

bool DeviceStarted(void *pcm)
{
    std::lock_guard<std::mutex> lock(Started().mutex);
    return Started().devices.count(pcm) > 0;
}

bool AnyDeviceStarted() { return Started().anyStarted; }

// A device opened where a closed one was is not started.
extern "C" int snd_pcm_open(void **pcm, const char *name, int stream, int mode)
{
    static const auto realOpen = RealFunction<int (*)(void **, const char *, int, int)>("snd_pcm_open");
    const int opened = realOpen(pcm, name, stream, mode);
    if (opened == 0) {
        std::lock_guard<std::mutex> lock(Started().mutex);
        Started().devices.erase(*pcm);
    }
    return opened;
}

extern "C" int snd_pcm_start(void *pcm)
{
    static const auto realStart = RealFunction<int (*)(void *)>("snd_pcm_start");
    const int started = realStart(pcm);
    {
        std::lock_guard<std::mutex> lock(Started().mutex);
        Started().devices.insert(pcm);
    }
    Started().anyStarted = true;
    return started;
}
