// Loaded into the sound tests with LD_PRELOAD: counts the streams closed and
// PortAudio's terminations once they have returned, which
// portaudio_stream_closes() and portaudio_terminations() tell. With
// PORTAUDIO_JACK set, PortAudio seems to have connected its JACK host API at
// start-up to a server that has died since: its terminate then aborts the
// program, as PortAudio's own does. With PORTAUDIO_SLOW_END set to a number
// of milliseconds, stopping, closing and terminating each take that long, as
// on a busy machine.
#include "alsa_stand_in.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <portaudio.h>
#include <thread>

namespace {

std::atomic<int> streamCloses{0};
std::atomic<int> terminations{0};

bool HasJack()
{
    static const bool hasJack = std::getenv("PORTAUDIO_JACK") != nullptr;
    return hasJack;
}

void TakeTheEndsTime()
{
    static const char *const slowEnd = std::getenv("PORTAUDIO_SLOW_END");
    if (slowEnd)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(slowEnd)));
}

}  // namespace

extern "C" int portaudio_stream_closes() { return streamCloses; }
extern "C" int portaudio_terminations() { return terminations; }

extern "C" PaHostApiIndex Pa_HostApiTypeIdToHostApiIndex(PaHostApiTypeId type)
{
    static const auto realIndex =
        RealFunction<PaHostApiIndex (*)(PaHostApiTypeId)>("Pa_HostApiTypeIdToHostApiIndex");
    return type == paJACK && HasJack() ? 0 : realIndex(type);
}

extern "C" PaError Pa_AbortStream(PaStream *stream)
{
    static const auto realAbort = RealFunction<PaError (*)(PaStream *)>("Pa_AbortStream");
    TakeTheEndsTime();
    return realAbort(stream);
}

extern "C" PaError Pa_CloseStream(PaStream *stream)
{
    static const auto realClose = RealFunction<PaError (*)(PaStream *)>("Pa_CloseStream");
    TakeTheEndsTime();
    const PaError closed = realClose(stream);
    ++streamCloses;
    return closed;
}

extern "C" PaError Pa_Terminate()
{
    static const auto realTerminate = RealFunction<PaError (*)()>("Pa_Terminate");
    if (HasJack()) {
        std::fputs("Pa_Terminate reached with a JACK client whose server died\n", stderr);
        std::abort();
    }
    TakeTheEndsTime();
    const PaError terminated = realTerminate();
    ++terminations;
    return terminated;
}
