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
    // PLACEHOLDER until the cache lands: the key of a position with the side to move.
    static QString PositionKey(const TBoard &board, int32_t side);
    // PLACEHOLDER until the cache lands: the stored reply of a position, when there is one.
    bool LookupBestMove(const QString &key, int32_t &ply, int32_t &score, QString &move) const;

private:
    bool open = false;
};
