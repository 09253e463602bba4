/*
 * Names the engine executable, with the .exe suffix on Windows only.
 */
#include "uengine.h"

#ifdef Q_OS_WIN
const char *const kEngineProgramName = "stockfish.exe";
#else
const char *const kEngineProgramName = "stockfish";
#endif
