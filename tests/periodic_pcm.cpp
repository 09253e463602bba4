// Loaded into the sound tests with LD_PRELOAD: with PERIODIC_PCM set to a
// number of frames, the device plays like JACK's through ALSA. It holds two
// periods of that size, plays one at a time at 44100 frames a second, and
// frees room only a whole period at a time. It runs dry when a period comes
// due with less than a period left, which periodic_pcm_gaps() counts.
// periodic_pcm_periods() counts the periods played, dry ones too.
// periodic_pcm_overlooked() counts the times a writer left a free period
// unwritten: a query found at least a period of room, and a later one, with
// no write between, found more. A thread kept off the CPU leaves gaps but
// overlooks no period, unless the pause falls between a query and its write.
#include "alsa_stand_in.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>

namespace {

using TClock = std::chrono::steady_clock;
constexpr long kRate = 44100;

long PeriodFrames()
{
    const char *period = std::getenv("PERIODIC_PCM");
    return period ? std::atol(period) : 0;
}

// The frames the device holds, played a period at a time from its first write.
class TPeriodicDevice {
public:
    long Room()
    {
        std::lock_guard<std::mutex> lock(mutex);
        PlayDuePeriods();
        const long room = 2 * period - queued;
        if (!overlookSeen && roomSeen >= period && room > roomSeen) {
            overlookSeen = true;
            ++overlooked;
        }
        roomSeen = std::max(roomSeen, room);
        return room;
    }

    void Take(long frames)
    {
        std::lock_guard<std::mutex> lock(mutex);
        PlayDuePeriods();
        if (!started) {
            started = true;
            start = TClock::now();
        }
        queued += frames;
        roomSeen = -1;
        overlookSeen = false;
    }

    int Gaps()
    {
        std::lock_guard<std::mutex> lock(mutex);
        PlayDuePeriods();
        return gaps;
    }

    int Periods()
    {
        std::lock_guard<std::mutex> lock(mutex);
        PlayDuePeriods();
        return int(periodsPlayed);
    }

    int Overlooked()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return overlooked;
    }

private:
    void PlayDuePeriods()
    {
        if (!started)
            return;
        const long long due = std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - start)
                                  .count() * kRate / (period * 1000000LL);
        for (; periodsPlayed < due; ++periodsPlayed) {
            if (queued < period)
                ++gaps;
            queued = queued < period ? 0 : queued - period;
        }
    }

    std::mutex mutex;
    const long period = PeriodFrames();
    bool started = false;
    TClock::time_point start;
    long long periodsPlayed = 0;
    long queued = 0;
    int gaps = 0;
    long roomSeen = -1;  // the most room queried since the last write
    bool overlookSeen = false;
    int overlooked = 0;
};

TPeriodicDevice &Device() { return LastingState<TPeriodicDevice>(); }

}  // namespace

extern "C" int periodic_pcm_gaps() { return Device().Gaps(); }
extern "C" int periodic_pcm_periods() { return Device().Periods(); }
extern "C" int periodic_pcm_overlooked() { return Device().Overlooked(); }

extern "C" long snd_pcm_avail_update(void *pcm)
{
    static const auto realAvail = RealFunction<long (*)(void *)>("snd_pcm_avail_update");
    const long real = realAvail(pcm);
    if (PeriodFrames() <= 0 || real < 0)
        return real;
    const long room = Device().Room();
    return room < real ? room : real;
}

extern "C" long snd_pcm_mmap_commit(void *pcm, unsigned long offset, unsigned long frames)
{
    using TCommit = long (*)(void *, unsigned long, unsigned long);
    static const auto realCommit = RealFunction<TCommit>("snd_pcm_mmap_commit");
    const long committed = realCommit(pcm, offset, frames);
    if (PeriodFrames() > 0 && committed > 0)
        Device().Take(committed);
    return committed;
}
