// The sound effects: decoded once at start-up, mixed from memory by an output
// thread of our own, which starts the device and writes them to one PortAudio
// output stream. Every call into PortAudio is made by the sound's own threads:
// on a sound server that does not answer any of them may wait without end.
// PortAudio's blocking writes are used rather than its callback: its ALSA
// callback thread must start within a second, and on a busy machine it may not.
#include "usound.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <portaudio.h>
#include <thread>

#ifdef TABOK_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif
#ifdef TABOK_HAVE_JACK
#include <jack/jack.h>
#endif

namespace {

constexpr int32_t kOutputRate = 44100;
constexpr int32_t kOutputChannels = 2;
constexpr unsigned long kFramesPerBuffer = 1024;
constexpr double kLatencySeconds = 0.03;

using TClock = std::chrono::steady_clock;

// How long frames of output take to play, rounded up.
constexpr TClock::duration PlayTime(int64_t frames)
{
    return std::chrono::microseconds((frames * 1000000 + kOutputRate - 1) / kOutputRate);
}

constexpr std::array<const char *, 6> SoundFiles = {
    "begin.mp3", "gameover.mp3", "illegal.mp3", "move.mp3", "pass.mp3", "ready.mp3"};

// Where a voice is and the volume it plays at. A start sets both in one
// store, so the output never mixes a new start at an older volume.
struct TVoicePlay {
    uint32_t position = 0;  // in frames; at the end when silent
    float volume = 1.0f;
};
static_assert(std::atomic<TVoicePlay>::is_always_lock_free,
              "mixing must never wait for a lock");

// One effect in the output format. The samples never change while the
// stream runs; the play is shared with the output thread.
struct TVoice {
    std::vector<float> samples;
    std::atomic<TVoicePlay> play{};
    uint32_t Frames() const { return uint32_t(samples.size() / kOutputChannels); }
};

class TOutputShutdown;

// How the device's start went, told by the output thread once it has ended.
struct TDeviceStart {
    std::optional<int32_t> result;  // 0 when the output plays, else a TSoundStartFailure
    QString reason;                 // of a failure
    int64_t deviceRoom = 0;         // frames the device holds, measured at its start; at least a buffer
    int64_t smallestWrite = 1;      // the fewest frames the output writes at a time
    TClock::time_point outputStart{};  // of the output's pace
};

// The start of one InitSounds, shared by its output thread and the queries.
class TStartOutcome {
public:
    void Tell(TDeviceStart start)
    {
        std::lock_guard<std::mutex> lock(mutex);
        outcome = std::move(start);
    }
    TDeviceStart Get() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return outcome;
    }

private:
    mutable std::mutex mutex;
    TDeviceStart outcome;
};

struct TSoundPlayer {
    std::array<TVoice, SoundFiles.size()> voices;
    float volume = 1.0f;  // of the next start; guarded by playerMutex
    std::atomic<int64_t> framesPlayed{0};
    std::atomic<float> peak{0.0f};
    std::atomic<int64_t> framesWritten{0};
    std::atomic<bool> outputEnded{false};  // on a write error
    std::atomic<bool> waitsForDevice{false};  // told that the device takes no data
    std::shared_ptr<TStartOutcome> start = std::make_shared<TStartOutcome>();
    // An earlier output still shutting down, which the start waits for.
    std::shared_ptr<TOutputShutdown> earlierShutdown;
    // Open while the output plays; the output thread sets it, then its shut-down closes it.
    PaStream *stream = nullptr;
    // PortAudio's JACK host API connected to a JACK server at start-up.
    bool portAudioHasJack = false;
    std::atomic<bool> stopping{false};
    std::mutex stopMutex;
    std::condition_variable stopRequested;
    std::thread output;
};

std::mutex playerMutex;
std::unique_ptr<TSoundPlayer> player;  // set from InitSounds to FreeSounds
std::function<bool()> soundSwitch;
std::function<void(int32_t)> soundObserver;
std::shared_ptr<TStartOutcome> lastStart;  // of the last InitSounds; guarded by playerMutex

// ALSA and JACK report missing devices and servers on stderr while PortAudio
// looks for devices; sound is optional, so their messages are kept off the
// console meanwhile. Only these libraries are quieted, never stderr itself:
// a start that waits on a sound server for good must not silence the rest.
class TQuietSoundLibraries {
public:
    TQuietSoundLibraries()
    {
#ifdef TABOK_HAVE_ALSA
        savedAlsaHandler = snd_lib_error;
        snd_lib_error_set_handler(IgnoreAlsaError);
#endif
#ifdef TABOK_HAVE_JACK
        savedJackError = jack_error_callback;
        savedJackInfo = jack_info_callback;
        jack_set_error_function(IgnoreJackMessage);
        jack_set_info_function(IgnoreJackMessage);
#endif
    }
    // PortAudio's JACK host API may have set handlers of its own meanwhile.
    ~TQuietSoundLibraries()
    {
#ifdef TABOK_HAVE_ALSA
        snd_lib_error_set_handler(savedAlsaHandler);
#endif
#ifdef TABOK_HAVE_JACK
        if (jack_error_callback == IgnoreJackMessage)
            jack_set_error_function(savedJackError);
        if (jack_info_callback == IgnoreJackMessage)
            jack_set_info_function(savedJackInfo);
#endif
    }
    TQuietSoundLibraries(const TQuietSoundLibraries &) = delete;
    TQuietSoundLibraries &operator=(const TQuietSoundLibraries &) = delete;

private:
#ifdef TABOK_HAVE_ALSA
    static void IgnoreAlsaError(const char *, int, const char *, int, const char *, ...) {}
    snd_lib_error_handler_t savedAlsaHandler = nullptr;
#endif
#ifdef TABOK_HAVE_JACK
    static void IgnoreJackMessage(const char *) {}
    void (*savedJackError)(const char *) = nullptr;
    void (*savedJackInfo)(const char *) = nullptr;
#endif
};

void RaisePeak(std::atomic<float> &peak, float level)
{
    float seen = peak.load(std::memory_order_relaxed);
    while (level > seen && !peak.compare_exchange_weak(seen, level, std::memory_order_relaxed)) {
    }
}

// Adds what is left of one voice to the output at the volume it was started
// with; a restart by PlaySoundEffect meanwhile wins over the advance.
size_t MixVoice(TVoice &voice, float *output, size_t frames)
{
    TVoicePlay play = voice.play.load(std::memory_order_acquire);
    if (play.position >= voice.Frames())
        return 0;
    const uint32_t count = uint32_t(std::min<size_t>(frames, voice.Frames() - play.position));
    const float *source = voice.samples.data() + size_t(play.position) * kOutputChannels;
    for (size_t i = 0; i < size_t(count) * kOutputChannels; ++i)
        output[i] += source[i] * play.volume;
    voice.play.compare_exchange_strong(play, TVoicePlay{play.position + count, play.volume},
                                       std::memory_order_acq_rel);
    return count;
}

// Mixes the voices still sounding into one buffer of output.
void MixBuffer(TSoundPlayer &state, float *output, size_t frames)
{
    const size_t sampleCount = frames * kOutputChannels;
    std::fill(output, output + sampleCount, 0.0f);
    size_t mixed = 0;
    for (TVoice &voice : state.voices)
        mixed += MixVoice(voice, output, frames);
    if (mixed == 0)
        return;
    float loudest = 0.0f;
    for (size_t i = 0; i < sampleCount; ++i) {
        output[i] = std::clamp(output[i], -1.0f, 1.0f);
        loudest = std::max(loudest, std::abs(output[i]));
    }
    state.framesPlayed.fetch_add(int64_t(mixed), std::memory_order_relaxed);
    RaisePeak(state.peak, loudest);
}

// A late write only costs a gap in the sound.
bool Written(PaError result) { return result == paNoError || result == paOutputUnderflowed; }

// Keeps the output to real time where the device does not: a device such as
// ALSA's null one takes every write at once. A device without room for
// another write, or one that ran dry, keeps the pace itself, and real time
// is counted again from then. A write slowed by a busy machine does not count
// as the device's pace.
class TOutputPace {
public:
    TOutputPace(int64_t deviceRoom, TClock::time_point start) : deviceRoom(deviceRoom), anchor(start) {}

    void DeviceKeepsPace()
    {
        anchor = TClock::now();
        framesSinceAnchor = 0;
    }

    // When the next write, as large as the one just made of frames, may start
    // so that the output stays within the device's room of real time.
    TClock::time_point NextWrite(int64_t frames)
    {
        framesSinceAnchor += frames;
        return anchor + PlayTime(framesSinceAnchor + frames - deviceRoom);
    }

private:
    const int64_t deviceRoom;
    TClock::time_point anchor;
    int64_t framesSinceAnchor = 0;
};

// How long a device may take no data before the output says that it waits.
constexpr TClock::duration kNoDataReport = std::chrono::seconds(2);

// The fewest frames worth a write: a quarter of what the device holds, at
// most a buffer. A device whose room comes a period at a time, as JACK's
// does, gets each period as soon as it is free.
int64_t SmallestWrite(int64_t deviceHolds)
{
    return std::clamp<int64_t>(deviceHolds / 4, 1, kFramesPerBuffer);
}

// How long a device without room for the smallest write is left before it is
// asked again: half that write's play time, so that room freed at once is
// filled long before the device runs dry.
TClock::duration RoomPollTime(int64_t smallestWrite)
{
    return std::max<TClock::duration>(PlayTime(smallestWrite / 2), std::chrono::milliseconds(1));
}

// Waits until the time comes or the output is stopped.
void WaitUnlessStopped(TSoundPlayer &state, TClock::time_point until)
{
    std::unique_lock<std::mutex> lock(state.stopMutex);
    state.stopRequested.wait_until(lock, until, [&state] { return state.stopping.load(); });
}

// Tells on stderr what became of the output, and why.
void ReportOutput(const char *what, const char *why)
{
    std::fprintf(stderr, "Sound output %s: %s\n", what, why);
    std::fflush(stderr);
}

// Ends the output on a write error, which leaves the program silent, and
// tells why in PortAudio's own words.
void EndOutput(TSoundPlayer &state, PaError error)
{
    state.outputEnded.store(true);
    ReportOutput("stopped", Pa_GetErrorText(error));
}

// Mixes and writes until stopped, never ahead of real time by more than the
// device holds. Only as much as the device has room for is written, at most
// a buffer, so a write never waits on the device and a stop is heard at once.
// A room that could not be asked counts as none. A device that takes no data,
// as a stopped sound server, is waited for: the voices keep their places
// meanwhile, so an effect started then sounds once the device takes data again.
void PlayOutput(TSoundPlayer &state, const TDeviceStart &device)
{
    std::vector<float> buffer(kFramesPerBuffer * kOutputChannels);
    TOutputPace pace(device.deviceRoom, device.outputStart);
    TClock::time_point lastTaken = device.outputStart;
    while (!state.stopping.load(std::memory_order_acquire)) {
        const TClock::time_point asked = TClock::now();
        const long room = Pa_GetStreamWriteAvailable(state.stream);
        if (room < long(device.smallestWrite)) {
            if (asked - lastTaken >= kNoDataReport && !state.waitsForDevice.exchange(true))
                ReportOutput("waits", "the device takes no data");
            if (room >= 0)
                pace.DeviceKeepsPace();
            WaitUnlessStopped(state, TClock::now() + RoomPollTime(device.smallestWrite));
            continue;
        }
        const unsigned long frames = std::min(static_cast<unsigned long>(room), kFramesPerBuffer);
        MixBuffer(state, buffer.data(), frames);
        const PaError result = Pa_WriteStream(state.stream, buffer.data(), frames);
        if (!Written(result)) {
            EndOutput(state, result);
            return;
        }
        lastTaken = TClock::now();
        state.framesWritten.fetch_add(int64_t(frames), std::memory_order_relaxed);
        if (result == paOutputUnderflowed)
            pace.DeviceKeepsPace();
        WaitUnlessStopped(state, pace.NextWrite(int64_t(frames)));
    }
}

// Decodes the effects into the output format; missing ones stay silent.
bool LoadVoices(const QString &programFolder, TSoundPlayer &state)
{
    const QDir soundFolder(QDir(programFolder).filePath(QStringLiteral("sounds")));
    bool anyLoaded = false;
    for (size_t i = 0; i < SoundFiles.size(); ++i) {
        std::optional<TPcmSound> sound = DecodeMp3File(
            soundFolder.filePath(QString::fromLatin1(SoundFiles[i])), kOutputRate, kOutputChannels);
        if (!sound)
            continue;
        state.voices[i].samples = std::move(sound->samples);
        state.voices[i].play = TVoicePlay{state.voices[i].Frames(), 1.0f};
        anyLoaded = true;
    }
    return anyLoaded;
}

// PortAudio's words for a failure, with the host's own where it has them.
QString FailureText(PaError error)
{
    QString text = QString::fromUtf8(Pa_GetErrorText(error));
    const PaHostErrorInfo *hostError = Pa_GetLastHostErrorInfo();
    if (error == paUnanticipatedHostError && hostError && hostError->errorText)
        text += QStringLiteral(": ") + QString::fromUtf8(hostError->errorText);
    return text;
}

// Opens the default output for blocking writes.
PaError OpenOutput(PaStream *&stream)
{
    PaStreamParameters output{};
    output.device = Pa_GetDefaultOutputDevice();
    if (output.device == paNoDevice)
        return paDeviceUnavailable;
    output.channelCount = kOutputChannels;
    output.sampleFormat = paFloat32;
    output.suggestedLatency = kLatencySeconds;
    return Pa_OpenStream(&stream, nullptr, &output, kOutputRate, kFramesPerBuffer, paNoFlag,
                         nullptr, nullptr);
}

// Fills the device's buffer with silence, which sets it playing, so that a
// device that cannot play is found here. Gives the room it filled.
PaError StartDevice(PaStream *stream, int64_t &room)
{
    const PaError started = Pa_StartStream(stream);
    if (started != paNoError)
        return started;
    const long available = Pa_GetStreamWriteAvailable(stream);
    if (available < 0)
        return PaError(available);
    room = available;
    const std::vector<float> silence(size_t(room) * kOutputChannels, 0.0f);
    const PaError written = Pa_WriteStream(stream, silence.data(), static_cast<unsigned long>(room));
    return Written(written) ? paNoError : written;
}

TDeviceStart StartFailed(TSoundStartFailure failure, QString reason)
{
    TDeviceStart start;
    start.result = failure;
    start.reason = std::move(reason);
    return start;
}

// Ends the use of PortAudio. Its JACK host API, connected at start-up to
// whatever JACK server ran then, aborts the program in its terminate when that
// server has died, and waits for it when it is stopped; with it, PortAudio is
// left to the end of the process, which closes the connection.
void EndPortAudio(bool hasJack)
{
    if (!hasJack)
        Pa_Terminate();
}

// How long one step of an output's shut-down may take before freeing the
// sounds leaves the rest of it to the end of the process. A healthy device
// takes milliseconds a step, well under a second on a busy machine; a call
// into a stopped sound server may never return.
constexpr TClock::duration kShutdownStepWait = std::chrono::seconds(1);

// One output's shut-down, on a thread of its own: stopping the output thread,
// closing the device and ending PortAudio can each wait on a stopped sound
// server without end. It ends with any earlier shut-down that its start did
// not see end, so that a later start waits for all of them.
class TOutputShutdown {
public:
    explicit TOutputShutdown(std::unique_ptr<TSoundPlayer> state) : state(std::move(state)) {}

    void Run()
    {
        {
            std::lock_guard<std::mutex> lock(state->stopMutex);
            state->stopping.store(true, std::memory_order_release);
        }
        state->stopRequested.notify_all();
        state->output.join();
        if (state->stream) {
            NextStep();
            Pa_AbortStream(state->stream);
            NextStep();
            Pa_CloseStream(state->stream);
            NextStep();
            EndPortAudio(state->portAudioHasJack);
        }
        NextStep();
        const std::shared_ptr<TOutputShutdown> earlier = std::move(state->earlierShutdown);
        state.reset();
        if (earlier) {
            NextStep();
            earlier->WaitUntilDone();
        }
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        progress.notify_all();
    }

    void WaitUntilDone()
    {
        std::unique_lock<std::mutex> lock(mutex);
        progress.wait(lock, [this] { return done; });
    }

    bool WaitUntilDone(TClock::duration time)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return progress.wait_for(lock, time, [this] { return done; });
    }

    // Waits for the end while every step ends within stepTime; tells whether
    // the shut-down ended.
    bool WaitWhileEachStepEndsWithin(TClock::duration stepTime)
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done) {
            const int step = steps;
            const TClock::time_point deadline = stepStarted + stepTime;
            if (!progress.wait_until(lock, deadline, [&] { return done || steps != step; }))
                return false;
        }
        return true;
    }

private:
    void NextStep()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++steps;
        stepStarted = TClock::now();
        progress.notify_all();
    }

    std::unique_ptr<TSoundPlayer> state;
    std::mutex mutex;
    std::condition_variable progress;
    int steps = 0;
    TClock::time_point stepStarted = TClock::now();
    bool done = false;
};

// How long a new start waits for an earlier output that is still shutting down.
constexpr TClock::duration kEarlierShutdownWait = std::chrono::seconds(10);

bool WaitForEarlierShutdown(TSoundPlayer &state)
{
    if (state.earlierShutdown && !state.earlierShutdown->WaitUntilDone(kEarlierShutdownWait))
        return false;
    state.earlierShutdown.reset();
    return true;
}

// Opens and starts the default output, after any earlier output has shut
// down, so that PortAudio is never used by two threads at once. On a failure
// everything it opened is closed again.
TDeviceStart StartOutput(TSoundPlayer &state)
{
    if (!WaitForEarlierShutdown(state))
        return StartFailed(sfNoDevice, QStringLiteral("The sound output of an earlier start is still shutting down"));
    TQuietSoundLibraries quiet;
    PaError error = Pa_Initialize();
    if (error != paNoError)
        return StartFailed(sfNoDevice, FailureText(error));
    state.portAudioHasJack = Pa_HostApiTypeIdToHostApiIndex(paJACK) >= 0;
    PaStream *stream = nullptr;
    error = OpenOutput(stream);
    if (error != paNoError) {
        TDeviceStart failed = StartFailed(sfNoDevice, FailureText(error));
        EndPortAudio(state.portAudioHasJack);
        return failed;
    }
    int64_t room = 0;
    error = StartDevice(stream, room);
    if (error != paNoError) {
        TDeviceStart failed = StartFailed(sfNotStarted, FailureText(error));
        Pa_CloseStream(stream);
        EndPortAudio(state.portAudioHasJack);
        return failed;
    }
    state.stream = stream;
    TDeviceStart started;
    started.result = 0;
    started.deviceRoom = std::max<int64_t>(room, kFramesPerBuffer);
    started.smallestWrite = SmallestWrite(room);
    started.outputStart = TClock::now();
    return started;
}

// The output thread: starts the device, then plays until stopped. A failed
// start is told once on stderr, as a write error is.
void RunOutput(TSoundPlayer &state)
{
    const TDeviceStart device = StartOutput(state);
    if (device.result != 0)
        ReportOutput("not started", device.reason.toLocal8Bit().constData());
    state.start->Tell(device);
    if (device.result == 0)
        PlayOutput(state, device);
}

// A shut-down that was still under way when the sounds were freed; the next
// start waits for it. Guarded by playerMutex.
std::shared_ptr<TOutputShutdown> unfinishedShutdown;

// Shuts the output down and waits while it moves on. What waits on the sound
// server for longer is left to it: the process may end meanwhile.
void StopOutputLocked()
{
    if (!player)
        return;
    auto shutdown = std::make_shared<TOutputShutdown>(std::move(player));
    std::thread worker([shutdown] { shutdown->Run(); });
    if (shutdown->WaitWhileEachStepEndsWithin(kShutdownStepWait)) {
        worker.join();
        unfinishedShutdown.reset();
        return;
    }
    worker.detach();
    unfinishedShutdown = std::move(shutdown);
}

bool SoundSwitchedOn()
{
    std::function<bool()> isOn;
    {
        std::lock_guard<std::mutex> lock(playerMutex);
        isOn = soundSwitch;
    }
    return !isOn || isOn();
}

}  // namespace

int32_t InitSounds(const QString &programFolder)
{
    std::lock_guard<std::mutex> lock(playerMutex);
    StopOutputLocked();
    auto state = std::make_unique<TSoundPlayer>();
    lastStart = state->start;
    if (!LoadVoices(programFolder, *state)) {
        lastStart->Tell(StartFailed(sfNoEffects, QStringLiteral("No sound effect could be decoded")));
        return sfNoEffects;
    }
    state->earlierShutdown = std::move(unfinishedShutdown);
    state->output = std::thread(RunOutput, std::ref(*state));
    player = std::move(state);
    return 0;
}

std::optional<int32_t> SoundStartResult()
{
    std::lock_guard<std::mutex> lock(playerMutex);
    return lastStart ? lastStart->Get().result : std::nullopt;
}

QString SoundStartFailureReason()
{
    std::lock_guard<std::mutex> lock(playerMutex);
    return lastStart ? lastStart->Get().reason : QString();
}

void SetSoundVolume(int8_t percent)
{
    std::lock_guard<std::mutex> lock(playerMutex);
    if (player)
        player->volume = float(std::clamp<int>(percent, 0, 100)) / 100.0f;
}

void SetSoundSwitch(std::function<bool()> isOn)
{
    std::lock_guard<std::mutex> lock(playerMutex);
    soundSwitch = std::move(isOn);
}

void SetSoundObserver(std::function<void(int32_t effect)> observer)
{
    std::lock_guard<std::mutex> lock(playerMutex);
    soundObserver = std::move(observer);
}

void PlaySoundEffect(int32_t effect)
{
    if (effect < 0 || size_t(effect) >= SoundFiles.size())
        return;
    std::function<void(int32_t)> observer;
    {
        std::lock_guard<std::mutex> lock(playerMutex);
        observer = soundObserver;
    }
    if (observer)
        observer(effect);
    if (!SoundSwitchedOn())
        return;
    std::lock_guard<std::mutex> lock(playerMutex);
    if (player)
        player->voices[size_t(effect)].play.store(TVoicePlay{0, player->volume},
                                                  std::memory_order_release);
}

void FreeSounds()
{
    std::lock_guard<std::mutex> lock(playerMutex);
    StopOutputLocked();
}

TSoundOutput SoundOutputSoFar()
{
    std::lock_guard<std::mutex> lock(playerMutex);
    if (!player)
        return {};
    const TDeviceStart device = player->start->Get();
    return {player->framesPlayed.load(), player->peak.load(), player->framesWritten.load(),
            device.deviceRoom, player->outputEnded.load(), player->waitsForDevice.load(),
            device.outputStart};
}
