#include "usound.h"

// Placeholder until the PortAudio/mpg123 player lands: always silent.
namespace {
std::function<bool()> soundSwitch;
}

int32_t InitSounds(const QString &) { return -1; }
void SetSoundVolume(int8_t) {}
void SetSoundSwitch(std::function<bool()> isOn) { soundSwitch = std::move(isOn); }
void PlaySoundEffect(int32_t) {}
void FreeSounds() {}
