// The best-move cache: the engine's replies by position, in SQLite.
// Without a usable database every lookup misses and every write is dropped,
// so the game goes on without the cache. A database that another program
// holds is waited for only briefly: that one lookup or write is skipped.
#pragma once

#include "common/ucommon.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>

class QSqlError;

class TBestMoveCache {
public:
    // Positions after this ply are neither looked up nor stored.
    static constexpr int32_t kLastCachedPly = 30;

    TBestMoveCache();
    ~TBestMoveCache();
    TBestMoveCache(const TBestMoveCache &) = delete;
    TBestMoveCache &operator=(const TBestMoveCache &) = delete;

    // Opens the database file. When it is missing, the shipped "tabok.sqlite3"
    // of shippedFolder (the program folder when empty) is copied there first;
    // a missing table is created. False when the database cannot be used;
    // a locked one counts as usable.
    bool Open(const QString &path, const QString &shippedFolder = QString());
    void Close();
    bool IsOpen() const { return open; }

    // Copies the shipped database to target unless target exists, also when
    // another program creates it meanwhile; false when nothing was copied.
    static bool CopyShippedDatabase(const QString &source, const QString &target);

    // The key of a position: FEN placement plus " w" (side 1, Cho) or " b".
    static QString PositionKey(const TBoard &board, int32_t side);

    // Reads the row of key; the out values are set only when one is found.
    bool LookupBestMove(const QString &key, int32_t &ply, int32_t &score, QString &move);
    void InsertBestMove(const QString &key, int32_t ply, int32_t score, const QString &move);
    void UpdateBestMove(const QString &key, int32_t ply, int32_t score, const QString &move);
    // Forgets the row of key when it holds move (a reply the engine refused).
    void DeleteBestMove(const QString &key, const QString &move);

    // The cached reply to the position of key at game ply curPly, when one was
    // searched at least searchDepth deep.
    bool FindReply(const QString &key, int32_t curPly, int32_t searchDepth, int32_t &ply, int32_t &score,
                   QString &move);
    // Remembers the engine's reply to the position of key at game ply curPly:
    // a new key is inserted at any depth, a known one replaced only by a deeper
    // search; passes and positions after kLastCachedPly are not stored.
    void StoreEngineReply(const QString &key, int32_t curPly, int32_t depth, int32_t score, const QString &move);

    // Receives the notes on database errors (qWarning when unset).
    std::function<void(const QString &)> OnNote;

private:
    // Missing: a lookup found no row. Locked: another program holds the database.
    enum class TOutcome { Done, Missing, Locked, Failed };
    TOutcome Lookup(const QString &key, int32_t &ply, int32_t &score, QString &move);
    // The values of a statement's named placeholders.
    using TBindings = std::initializer_list<std::pair<const char *, QVariant>>;
    bool Execute(const char *statement, TBindings values);
    bool Usable();
    TOutcome CreateTableIfMissing();
    TOutcome Failure(const char *what, const QSqlError &error) const;
    void Note(const QString &text) const;

    QString connectionName;
    bool open = false;
    bool tableReady = false;
};
