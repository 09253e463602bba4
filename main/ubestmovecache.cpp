/*
 * Keeps the engine's best replies in an SQLite table keyed by position text, on a named Qt SQL
 * connection of its own. Open copies a shipped database into place when the file is missing, then
 * opens it with a short busy timeout and creates the table. Every later read or write first checks
 * Usable, which retries the table creation after an attempt that was skipped. FindReply and
 * StoreEngineReply add the ply limit, the pass rule and the depth rule on top of plain lookup,
 * insert, update and delete. Failures are sorted into locked and other, reported through Note, and
 * never thrown.
 */
#include "ubestmovecache.h"

#include "common/ufilewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>
#include <QtGlobal>

namespace {
const char *const kShippedDatabaseName = "tabok.sqlite3";
// How long a read or write waits for a database that another program holds.
constexpr int kBusyWaitMs = 100;

// No column is declared unique, so one row per pos holds only while rows are inserted after a
// Missing lookup, as StoreEngineReply does; a lookup reads just the first row returned.
const char *const kCreateTable =
    "create table if not exists bestmoves(pos text, ply integer, score integer, move text)";
const char *const kSelect =
    "select ply, score, move\n"
    "  from bestmoves\n"
    "  where pos = :pos";
const char *const kInsert =
    "insert into bestmoves(pos, ply, score, move)\n"
    "  values (:pos, :ply, :score, :move)";
const char *const kUpdate =
    "update bestmoves\n"
    "  set ply = :ply, score = :score, move = :move\n"
    "  where pos = :pos";
// Deletes only when the stored move matches, so a row that a different move has already replaced
// survives.
const char *const kDelete =
    "delete from bestmoves\n"
    "  where pos = :pos and move = :move";

// Each cache gets its own connection name from a counter, e.g. tabok-bestmoves-1 and then
// tabok-bestmoves-2, because Qt keeps named connections in one registry for the whole program.
QString NextConnectionName()
{
    static int count = 0;
    return QStringLiteral("tabok-bestmoves-%1").arg(++count);
}
}  // namespace

// Written into a temporary file beside the target, then renamed into place: the
// rename fails when the target exists, so a copy that another instance made
// meanwhile (and may already use) is never replaced, and no half-written copy
// is ever left behind. The temporary file is the user's own, so the copy is
// writable whatever the source was.
bool TBestMoveCache::CopyShippedDatabase(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QTemporaryFile replaces the XXXXXX suffix to make a unique name beside target, so the rename
    // stays within one folder.
    QTemporaryFile out(target + QStringLiteral(".XXXXXX"));
    // WriteAll reports success with an empty result; on any failed step out is still set to
    // auto-remove, so the partial file is deleted when out goes out of scope.
    if (!out.open() || !WriteAll(out, in.readAll()).isEmpty() || !out.flush() || !out.rename(target))
        return false;
    out.setAutoRemove(false);  // it is the target now
    return true;
}

TBestMoveCache::TBestMoveCache() : connectionName(NextConnectionName()) {}

TBestMoveCache::~TBestMoveCache() { Close(); }

bool TBestMoveCache::Open(const QString &path, const QString &shippedFolder)
{
    // Closing first lets Open be called again on the same cache under the same connection name.
    Close();
    if (!QFileInfo::exists(path)) {
        const QString folder = shippedFolder.isEmpty() ? QCoreApplication::applicationDirPath() : shippedFolder;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The copy's result is not checked: when it fails, SQLite creates an empty database at
        // path on open, and the table is created below.
        CopyShippedDatabase(QDir(folder).filePath(QLatin1String(kShippedDatabaseName)), path);
    }
    {
        // The QSqlDatabase handle lives only inside this block, so no copy of it is still held
        // when Close removes the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
        open = db.open();
        if (!open)
            Note(QStringLiteral("Best-move cache: cannot open %1: %2").arg(path, db.lastError().text()));
    }
    // Cleared before the check so that a reopened cache never relies on the table of the file it
    // had before.
    tableReady = false;
    // Locked by another program now, the database may well be free at the next use.
    if (open)
        open = CreateTableIfMissing() != TOutcome::Failed;
    // A Locked outcome above leaves open true with tableReady false, and Usable retries later;
    // only Failed gets here, and Close also removes the connection added above.
    if (!open)
        Close();
    return open;
}

void TBestMoveCache::Close()
{
    // With no registered connection there is nothing to close, and open is already false.
    if (!QSqlDatabase::contains(connectionName))
        return;
    // The false argument fetches the connection without opening it again.
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
    open = false;
}

QString TBestMoveCache::PositionKey(const TBoard &board, int32_t side)
{
    // Side sideCho gives " w" and any other value gives " b", appended to the placement text.
    return PlacementText(board) + (side == sideCho ? QLatin1String(" w") : QLatin1String(" b"));
}

bool TBestMoveCache::LookupBestMove(const QString &key, int32_t &ply, int32_t &score, QString &move)
{
    return Lookup(key, ply, score, move) == TOutcome::Done;
}

// Failed when the cache is unusable, Locked or Failed after a failed select, Missing when no row
// matches, and otherwise Done with the out values taken from the first row.
TBestMoveCache::TOutcome TBestMoveCache::Lookup(const QString &key, int32_t &ply, int32_t &score, QString &move)
{
    if (!Usable())
        return TOutcome::Failed;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QLatin1String(kSelect));
    query.bindValue(QStringLiteral(":pos"), key);
    if (!query.exec())
        return Failure("lookup", query.lastError());
    if (!query.next())
        return TOutcome::Missing;
    ply = query.value(0).toInt();
    score = query.value(1).toInt();
    move = query.value(2).toString();
    return TOutcome::Done;
}

void TBestMoveCache::InsertBestMove(const QString &key, int32_t ply, int32_t score, const QString &move)
{
    Execute(kInsert, {{":pos", key}, {":ply", ply}, {":score", score}, {":move", move}});
}

void TBestMoveCache::UpdateBestMove(const QString &key, int32_t ply, int32_t score, const QString &move)
{
    Execute(kUpdate, {{":pos", key}, {":ply", ply}, {":score", score}, {":move", move}});
}

void TBestMoveCache::DeleteBestMove(const QString &key, const QString &move)
{
    Execute(kDelete, {{":pos", key}, {":move", move}});
}

bool TBestMoveCache::FindReply(const QString &key, int32_t curPly, int32_t searchDepth, int32_t &ply,
                               int32_t &score, QString &move)
{
    int32_t storedPly = 0;
    int32_t storedScore = 0;
    QString storedMove;
    // For example, with searchDepth 12 a row stored at ply 10 is ignored and one at 14 is
    // returned; at game ply 31 nothing is read at all.
    if (curPly > kLastCachedPly || !LookupBestMove(key, storedPly, storedScore, storedMove) ||
        storedPly < searchDepth)
        return false;
    ply = storedPly;
    score = storedScore;
    move = storedMove;
    return true;
}

void TBestMoveCache::StoreEngineReply(const QString &key, int32_t curPly, int32_t depth, int32_t score,
                                      const QString &move)
{
    if (curPly > kLastCachedPly || move == QLatin1String(kPassMove))
        return;
    int32_t storedPly = 0;
    int32_t storedScore = 0;
    QString storedMove;
    const TOutcome found = Lookup(key, storedPly, storedScore, storedMove);
    // A Locked or Failed lookup writes nothing, so a row that could not be read is never doubled
    // or overwritten; a stored depth 8 is replaced by depth 10, but not by another depth 8.
    if (found == TOutcome::Missing)
        InsertBestMove(key, depth, score, move);
    else if (found == TOutcome::Done && depth > storedPly)
        UpdateBestMove(key, depth, score, move);
}

bool TBestMoveCache::Execute(const char *statement, TBindings values)
{
    if (!Usable())
        return false;
    // Each statement commits on its own (SQLite's autocommit).
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QLatin1String(statement));
    // The names must match the placeholders of the statement; a name left unbound binds no value.
    for (const auto &[name, value] : values)
        query.bindValue(QLatin1String(name), value);
    if (query.exec())
        return true;
    Failure("write", query.lastError());
    return false;
}

// Once tableReady is set no query runs here; before that, each use retries the create statement
// and goes on only when it returns Done.
bool TBestMoveCache::Usable() { return open && (tableReady || CreateTableIfMissing() == TOutcome::Done); }

TBestMoveCache::TOutcome TBestMoveCache::CreateTableIfMissing()
{
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (query.exec(QLatin1String(kCreateTable))) {
        tableReady = true;
        return TOutcome::Done;
    }
    return Failure("table check", query.lastError());
}

// Another program holding the database is no fault of the cache: that one
// read or write is skipped, and the next one tries again.
TBestMoveCache::TOutcome TBestMoveCache::Failure(const char *what, const QSqlError &error) const
{
    // SQLite's native error code comes as text.
    const QString code = error.nativeErrorCode();
    const bool locked = code == QLatin1String("5") || code == QLatin1String("6");  // SQLITE_BUSY, SQLITE_LOCKED
    Note(QStringLiteral("Best-move cache: %1 %2: %3")
             .arg(QLatin1String(what), locked ? QStringLiteral("skipped, the database is locked")
                                              : QStringLiteral("failed"),
                  error.text()));
    return locked ? TOutcome::Locked : TOutcome::Failed;
}

void TBestMoveCache::Note(const QString &text) const
{
    // With no callback set, the note goes to Qt's warning output.
    if (OnNote)
        OnNote(text);
    else
        qWarning("%s", qUtf8Printable(text));
}
