// Loaded into the sound tests with LD_PRELOAD: counts the streams closed and
// PortAudio's terminations, which portaudio_stream_closes() and
// portaudio_terminations() tell. With PORTAUDIO_JACK set, PortAudio seems to
// have connected its JACK host API at start-up to a server that has died
// since: its terminate then aborts the program, as PortAudio's own does.
#include "alsa_stand_in.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <portaudio.h>

namespace {

std::atomic<int> streamCloses{0};
std::atomic<int> terminations{0};

bool HasJack()
{
    static const bool hasJack = std::getenv("PORTAUDIO_JACK") != nullptr;
    return hasJack;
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

extern "C" PaError Pa_CloseStream(PaStream *stream)
{
    static const auto realClose = RealFunction<PaError (*)(PaStream *)>("Pa_CloseStream");
    ++streamCloses;
    return realClose(stream);
}

extern "C" PaError Pa_Terminate()
{
    static const auto realTerminate = RealFunction<PaError (*)()>("Pa_Terminate");
    if (HasJack()) {
        std::fputs("Pa_Terminate reached with a JACK client whose server died\n", stderr);
        std::abort();
    }
    ++terminations;
    return realTerminate();
}
