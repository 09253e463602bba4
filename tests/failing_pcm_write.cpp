// Loaded into the sound tests with LD_PRELOAD: with FAILING_PCM_WRITE set,
// ALSA's writes to a started device fail with an input/output error, as when
// a device goes away while it plays. The start-up's writes, which fill the
// device before it starts, still succeed. PortAudio writes through ALSA's
// mmap commit.
#include "alsa_stand_in.h"

#include <cerrno>
#include <cstdlib>

extern "C" long snd_pcm_mmap_commit(void *pcm, unsigned long offset, unsigned long frames)
{
    using TCommit = long (*)(void *, unsigned long, unsigned long);
    static const auto realCommit = RealFunction<TCommit>("snd_pcm_mmap_commit");
    if (std::getenv("FAILING_PCM_WRITE") && DeviceStarted(pcm))
        return -EIO;
    return realCommit(pcm, offset, frames);
}
