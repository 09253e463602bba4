// Loaded into the sound tests with LD_PRELOAD, to stand for a sound server
// that stops answering. STALLED_PCM chooses how:
// - device: the device stops draining once it is asked for room after it
//   started, as on a stopped server: from then on it tells no room, never
//   wakes a waiting writer, and dropping or closing it waits until
//   stalled_pcm_resume() lets it play on. The start-up still plays.
// - room-query: asking PortAudio for the room fails once a device started,
//   while writes still go through.
// - room-query-blocks, drop-blocks, close-blocks: asking PortAudio for the
//   room once a device started, or dropping the sound of a started device or
//   closing it, waits for ever, as these calls may on a stopped server.
//   Start-up opens and closes devices as usual.
// - start: PortAudio's start waits until stalled_pcm_resume(), as its search
//   for devices does on a stopped JACK or PulseAudio server.
// stalled_pcm_room_queries() counts the room queries made once a device
// started, stalled_pcm_blocked_calls() the calls that wait for ever,
// stalled_pcm_waiting_starts() the starts that waited.
#include "alsa_stand_in.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <set>
#include <unistd.h>

namespace {

// Read once: the tests change the environment while a blocked call still asks.
bool Mode(const char *mode)
{
    static const char *const stalled = std::getenv("STALLED_PCM");
    return stalled && std::strcmp(stalled, mode) == 0;
}

std::atomic<int> roomQueries{0};
std::atomic<int> blockedCalls{0};
std::atomic<int> waitingStarts{0};

[[noreturn]] void BlockForEver()
{
    ++blockedCalls;
    for (;;)
        pause();
}

struct TStalledDevices {
    std::mutex mutex;
    std::condition_variable resumes;
    std::set<void *> devices;
    bool resumed = false;
};

TStalledDevices &Stall() { return LastingState<TStalledDevices>(); }

bool Stalled(void *pcm, bool startsStall)
{
    if (!Mode("device"))
        return false;
    std::lock_guard<std::mutex> lock(Stall().mutex);
    if (startsStall && !Stall().resumed)
        Stall().devices.insert(pcm);
    return Stall().devices.count(pcm) > 0;
}

// Waits until stalled_pcm_resume() lets the server answer again.
void WaitForResume()
{
    std::unique_lock<std::mutex> lock(Stall().mutex);
    Stall().resumes.wait(lock, [] { return Stall().resumed; });
}

// Dropping or closing a stalled device waits for its server.
void WaitWhileStalled(void *pcm)
{
    if (Stalled(pcm, false))
        WaitForResume();
}

}  // namespace

extern "C" int stalled_pcm_room_queries() { return roomQueries; }
extern "C" int stalled_pcm_blocked_calls() { return blockedCalls; }
extern "C" int stalled_pcm_waiting_starts() { return waitingStarts; }

extern "C" void stalled_pcm_resume()
{
    {
        std::lock_guard<std::mutex> lock(Stall().mutex);
        Stall().resumed = true;
        Stall().devices.clear();
    }
    Stall().resumes.notify_all();
}

extern "C" long snd_pcm_avail_update(void *pcm)
{
    static const auto realAvail = RealFunction<long (*)(void *)>("snd_pcm_avail_update");
    return Stalled(pcm, DeviceStarted(pcm)) ? 0 : realAvail(pcm);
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
    if (Mode("drop-blocks") && DeviceStarted(pcm))
        BlockForEver();
    WaitWhileStalled(pcm);
    return realDrop(pcm);
}

extern "C" int snd_pcm_close(void *pcm)
{
    static const auto realClose = RealFunction<int (*)(void *)>("snd_pcm_close");
    if (Mode("close-blocks") && DeviceStarted(pcm))
        BlockForEver();
    WaitWhileStalled(pcm);
    return realClose(pcm);
}

// A failure is PortAudio's own paUnanticipatedHostError.
extern "C" long Pa_GetStreamWriteAvailable(void *stream)
{
    static const auto realAvailable = RealFunction<long (*)(void *)>("Pa_GetStreamWriteAvailable");
    if (!AnyDeviceStarted())
        return realAvailable(stream);
    ++roomQueries;
    if (Mode("room-query-blocks"))
        BlockForEver();
    return Mode("room-query") ? -9999 : realAvailable(stream);
}

extern "C" int Pa_Initialize()
{
    static const auto realInitialize = RealFunction<int (*)()>("Pa_Initialize");
    if (Mode("start")) {
        ++waitingStarts;
        WaitForResume();
    }
    return realInitialize();
}
