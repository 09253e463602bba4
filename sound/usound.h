// The six short sound effects of game and editor events.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

enum TSoundEffect : int32_t {
    seBegin = 0,
    seGameOver = 1,
    seIllegal = 2,
    seMove = 3,
    sePass = 4,
    seReady = 5
};

// Loads the six effects from the "sounds" folder of the program folder.
// Returns 0 or more when sound output is available, negative otherwise.
int32_t InitSounds(const QString &programFolder);
void SetSoundVolume(int8_t percent);
// Tells whether sound is switched on; asked at every play.
void SetSoundSwitch(std::function<bool()> isOn);
// Starts an effect and returns at once; silent when sound is off or unavailable.
void PlaySoundEffect(int32_t effect);
void FreeSounds();
