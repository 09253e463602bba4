// Loaded into the sound tests with LD_PRELOAD: ALSA's first start of a device
// comes 1.5 s late, as on a busy machine. With LATE_PCM_START_DOUBLE_FREE set,
// that start also frees a block twice, for a sanitizer report made meanwhile.
#include "alsa_stand_in.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void FreeTwice()
{
    void *volatile block = std::malloc(16);
    std::free(block);
    std::free(block);
}

}  // namespace

extern "C" int snd_pcm_start(void *pcm)
{
    using TStart = int (*)(void *);
    static const auto realStart = RealFunction<TStart>("snd_pcm_start");
    static std::atomic<bool> started{false};
    if (!started.exchange(true)) {
        if (std::getenv("LATE_PCM_START_DOUBLE_FREE"))
            FreeTwice();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    return realStart(pcm);
}
