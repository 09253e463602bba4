// The best-move cache: the engine's replies by position, in SQLite.
#pragma once

#include "common/ucommon.h"

#include <QString>

class TBestMoveCache {
public:
    // Opens the database file; false when it cannot be used.
    bool Open(const QString &path);
    void Close();
    bool IsOpen() const { return open; }

private:
    bool open = false;
};
