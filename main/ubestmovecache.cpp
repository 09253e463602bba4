#include "ubestmovecache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtGlobal>

namespace {
const char *const kShippedDatabaseName = "tabok.sqlite3";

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

QString NextConnectionName()
{
    static int count = 0;
    return QStringLiteral("tabok-bestmoves-%1").arg(++count);
}

// Copies the shipped database through a save file, so that no half-written
// copy is ever left behind; the copy is writable whatever the source was.
bool CopyShippedDatabase(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0)
        return false;
    return out.commit();
}
}  // namespace

TBestMoveCache::TBestMoveCache() : connectionName(NextConnectionName()) {}

TBestMoveCache::~TBestMoveCache() { Close(); }

bool TBestMoveCache::Open(const QString &path, const QString &shippedFolder)
{
    Close();
    if (!QFileInfo::exists(path)) {
        const QString folder = shippedFolder.isEmpty() ? QCoreApplication::applicationDirPath() : shippedFolder;
        QDir().mkpath(QFileInfo(path).absolutePath());
        CopyShippedDatabase(QDir(folder).filePath(QLatin1String(kShippedDatabaseName)), path);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        open = db.open();
        if (!open)
            Note(QStringLiteral("Best-move cache: cannot open %1: %2").arg(path, db.lastError().text()));
    }
    if (open)
        open = CreateTableIfMissing();
    if (!open)
        Close();
    return open;
}

void TBestMoveCache::Close()
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
    open = false;
}

QString TBestMoveCache::PositionKey(const TBoard &board, int32_t side)
{
    QString key;
    for (int row = 0; row < kBoardRows; ++row) {
        if (row > 0)
            key += QLatin1Char('/');
        int empty = 0;
        for (int column = 1; column <= kBoardColumns; ++column) {
            const int32_t code = board.at(row, column);
            if (code == pcEmpty) {
                ++empty;
                continue;
            }
            if (empty > 0)
                key += QString::number(empty);
            empty = 0;
            key += PieceToChar(code);
        }
        if (empty > 0)
            key += QString::number(empty);
    }
    return key + (side == sideCho ? QLatin1String(" w") : QLatin1String(" b"));
}

bool TBestMoveCache::LookupBestMove(const QString &key, int32_t &ply, int32_t &score, QString &move)
{
    if (!open)
        return false;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QLatin1String(kSelect));
    query.bindValue(QStringLiteral(":pos"), key);
    if (!query.exec()) {
        Note(QStringLiteral("Best-move cache: lookup failed: ") + query.lastError().text());
        return false;
    }
    if (!query.next())
        return false;
    ply = query.value(0).toInt();
    score = query.value(1).toInt();
    move = query.value(2).toString();
    return true;
}

void TBestMoveCache::InsertBestMove(const QString &key, int32_t ply, int32_t score, const QString &move)
{
    Execute(kInsert, key, ply, score, move);
}

void TBestMoveCache::UpdateBestMove(const QString &key, int32_t ply, int32_t score, const QString &move)
{
    Execute(kUpdate, key, ply, score, move);
}

bool TBestMoveCache::FindReply(const QString &key, int32_t curPly, int32_t searchDepth, int32_t &ply,
                               int32_t &score, QString &move)
{
    int32_t storedPly = 0;
    int32_t storedScore = 0;
    QString storedMove;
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
    if (!LookupBestMove(key, storedPly, storedScore, storedMove))
        InsertBestMove(key, depth, score, move);
    else if (depth > storedPly)
        UpdateBestMove(key, depth, score, move);
}

bool TBestMoveCache::Execute(const char *statement, const QString &key, int32_t ply, int32_t score,
                             const QString &move)
{
    if (!open)
        return false;
    // Each statement commits on its own (SQLite's autocommit).
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    query.prepare(QLatin1String(statement));
    query.bindValue(QStringLiteral(":pos"), key);
    query.bindValue(QStringLiteral(":ply"), ply);
    query.bindValue(QStringLiteral(":score"), score);
    query.bindValue(QStringLiteral(":move"), move);
    if (query.exec())
        return true;
    Note(QStringLiteral("Best-move cache: write failed: ") + query.lastError().text());
    return false;
}

bool TBestMoveCache::CreateTableIfMissing()
{
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (query.exec(QLatin1String(kCreateTable)))
        return true;
    Note(QStringLiteral("Best-move cache: unusable database: ") + query.lastError().text());
    return false;
}

void TBestMoveCache::Note(const QString &text) const
{
    if (OnNote)
        OnNote(text);
    else
        qWarning("%s", qUtf8Printable(text));
}
