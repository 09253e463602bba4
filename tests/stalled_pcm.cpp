// Loaded into the sound tests with LD_PRELOAD.
// - STALLED_PCM=device: a device stops draining once it is asked for room off
//   the main thread, as on a sound server that was stopped: from then on it
//   tells no room, never wakes a waiting writer, and closing it waits without
//   end. The start-up, on the main thread, still plays.
// - STALLED_PCM=room-query: asking PortAudio for the room fails off the main
//   thread, while writes still go through.
#include "alsa_stand_in.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <set>

namespace {

bool Mode(const char *mode)
{
    const char *stalled = std::getenv("STALLED_PCM");
    return stalled && std::strcmp(stalled, mode) == 0;
}

std::mutex stalledMutex;
std::set<void *> stalledDevices;  // never closed, so never reused

bool Stalled(void *pcm, bool startsStall)
{
    if (!Mode("device"))
        return false;
    std::lock_guard<std::mutex> lock(stalledMutex);
    if (startsStall)
        stalledDevices.insert(pcm);
    return stalledDevices.count(pcm) > 0;
}

// Closing a stalled device waits for its stopped server, for ever.
void WaitIfStalled(void *pcm)
{
    while (Stalled(pcm, false))
        pause();
}

}  // namespace

extern "C" long snd_pcm_avail_update(void *pcm)
{
    static const auto realAvail = RealFunction<long (*)(void *)>("snd_pcm_avail_update");
    return Stalled(pcm, OffMainThread()) ? 0 : realAvail(pcm);
}

extern "C" int snd_pcm_poll_descriptors_revents(void *pcm, pollfd *fds, unsigned int count,
                                                unsigned short *revents)
{
    using TRevents = int (*)(void *, pollfd *, unsigned int, unsigned short *);
    static const auto realRevents = RealFunction<TRevents>("snd_pcm_poll_descriptors_revents");
    if (!Stalled(pcm, false))
        return realRevents(pcm, fds, count, revents);
    *revents = 0;
    return 0;
}

extern "C" int snd_pcm_drop(void *pcm)
{
    static const auto realDrop = RealFunction<int (*)(void *)>("snd_pcm_drop");
    WaitIfStalled(pcm);
    return realDrop(pcm);
}

extern "C" int snd_pcm_close(void *pcm)
{
    static const auto realClose = RealFunction<int (*)(void *)>("snd_pcm_close");
    WaitIfStalled(pcm);
    return realClose(pcm);
}

// Fails with PortAudio's own paUnanticipatedHostError.
extern "C" long Pa_GetStreamWriteAvailable(void *stream)
{
    static const auto realAvailable = RealFunction<long (*)(void *)>("Pa_GetStreamWriteAvailable");
    return Mode("room-query") && OffMainThread() ? -9999 : realAvailable(stream);
}
