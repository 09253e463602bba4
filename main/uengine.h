// The state of the engine link, held by value in the main form.
#pragma once

#include "common/ucommon.h"

#include <QString>

class QProcess;
class TListener;

extern const char *const kEngineProgramName;  // "stockfish", "stockfish.exe" on Windows

struct TEngine {
    bool Connected = false;
    QProcess *Process = nullptr;
    TListener *Thread = nullptr;
    QString Name;
    int32_t PingNo = 1;
    bool Thinking = false;
    bool ForceMode = false;
    bool PassPending = false;
    int32_t MemoryMB = 0;
    int32_t Cores = 0;
    int32_t SearchDepth = 0;
    TThinkRes ThinkRes;
};
