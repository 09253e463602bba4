// The six short sound effects of game and editor events.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

enum TSoundEffect : int32_t {
    seBegin = 0,
    seGameOver = 1,
    seIllegal = 2,
    seMove = 3,
    sePass = 4,
    seReady = 5
};

// Why sound output did not start.
enum TSoundStartFailure : int32_t {
    sfNoEffects = -1,   // no effect file could be decoded
    sfNoDevice = -2,    // no output device could be opened
    sfNotStarted = -3   // the output device opened but would not play
};

// Loads the six effects from the "sounds" folder of the program folder and
// returns: 0 when they were decoded, and the default output device is then
// started by the sound's own thread, or sfNoEffects. The device's start may
// wait on a sound server without end, so it never holds the caller; a failed
// start is told once on stderr. Effects played before the device plays sound
// once it does.
int32_t InitSounds(const QString &programFolder);
// How the start of the last InitSounds ended: 0 once the output plays, a
// TSoundStartFailure when it failed; std::nullopt while the device's start is
// under way, or before any InitSounds.
std::optional<int32_t> SoundStartResult();
// Why the start of the last InitSounds failed, in PortAudio's words where it
// failed there; empty while it is under way and after a success.
QString SoundStartFailureReason();
// Volume in percent of every effect started from then on; ignored until
// InitSounds succeeded.
void SetSoundVolume(int8_t percent);
// Tells whether sound is switched on; asked at every play.
void SetSoundSwitch(std::function<bool()> isOn);
// Starts an effect and returns at once; silent when sound is off or unavailable.
// Starting an effect that is still sounding starts it again from its beginning.
void PlaySoundEffect(int32_t effect);
// Stops the sound output and releases the device and PortAudio. Waits for
// that while each of its steps ends within about a second: what still waits
// on a sound server that does not answer is left to the end of the process.
void FreeSounds();
// Tells observer of every effect asked for, heard or not (tests follow the
// effects through it); nullptr to stop.
void SetSoundObserver(std::function<void(int32_t effect)> observer);

// Decoded sound: interleaved 32-bit float samples.
struct TPcmSound {
    std::vector<float> samples;
    int32_t sampleRate = 0;
    int32_t channels = 0;
    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
};

// Decodes a whole MP3 file. With a sample rate and channel count given, the
// sound is converted to them; 0 keeps the file's own. Empty on any failure.
std::optional<TPcmSound> DecodeMp3File(const QString &path, int32_t sampleRate = 0,
                                       int32_t channels = 0);

// What the sound output has done since InitSounds: effect frames sent to the
// device, the loudest output sample, all frames the output thread wrote,
// silence too, and how many frames the device holds (at least one buffer);
// whether the output ended on a write error, and whether it told that it waits
// for a device that takes no data (once a run); when the output started, from
// which it keeps to real time. The device's figures are known once
// SoundStartResult is 0.
struct TSoundOutput {
    int64_t framesPlayed = 0;
    float peak = 0;
    int64_t framesWritten = 0;
    int64_t deviceRoom = 0;
    bool outputEnded = false;
    bool waitsForDevice = false;
    std::chrono::steady_clock::time_point outputStart{};
};
TSoundOutput SoundOutputSoFar();
