// Loaded into the sound tests with LD_PRELOAD: with FAILING_PCM_WRITE set,
// ALSA's writes off the main thread fail with an input/output error, as when
// a device goes away while it plays. The start-up's writes, made on the main
// thread, still succeed. PortAudio writes through ALSA's mmap commit.
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" long snd_pcm_mmap_commit(void *pcm, unsigned long offset, unsigned long frames)
{
    using TCommit = long (*)(void *, unsigned long, unsigned long);
    static const auto realCommit = reinterpret_cast<TCommit>(dlsym(RTLD_NEXT, "snd_pcm_mmap_commit"));
    const bool offMainThread = syscall(SYS_gettid) != getpid();
    if (std::getenv("FAILING_PCM_WRITE") && offMainThread)
        return -EIO;
    return realCommit(pcm, offset, frames);
}
