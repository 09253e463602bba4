// The pictures built into the program: splash, logo and game-over pictures.
#pragma once

// Registers them once; every window that shows one calls it before use.
void LoadBuiltInPictures();
