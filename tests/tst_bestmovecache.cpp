/*
 * Tests the best-move cache against real SQLite files in a temporary folder made fresh for each
 * test. init opens a cache on a user path whose folder does not exist yet, paired with a program
 * folder that holds no shipped database; cleanup destroys the cache before the folder. Helpers
 * write or read database files through their own named Qt SQL connections, apart from the cache
 * class. Data-driven tests feed in a sequence of stores, or one stored row, and check what a
 * lookup returns. Other tests cover the key format, keeping the two sides apart, binding odd
 * strings, copying the shipped database, unusable files and a database locked by another holder.
 */
#include "cachetesting.h"
#include "main/ubestmovecache.h"
#include "testing.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The arguments of one StoreEngineReply call, in call order: the game's ply, the search depth, the
// score and the move. A storeEngineReply row is a list of these, applied in turn.
struct TStore {
    int32_t curPly;
    int32_t depth;
    int32_t score;
    QString move;
};
using TStores = QList<TStore>;

// The key PositionKey gives the start position with Cho to move: the FEN's board and side fields
// without its counters, as the positionKey rows check.
const char *const kStartKey = "rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w";

// qFatal ends the whole run, not one test, because later tests build keys from this board.
TBoard StartBoard()
{
    TFEN fen;
    if (!ParseFEN(QLatin1String(kStartFEN), fen))
        qFatal("the start position does not parse");
    return fen.Board;
}

// Makes a database file with the table and one row, outside the cache class.
void MakeDatabase(const QString &path, const QString &pos, int32_t ply, const QString &move)
{
    {
        // The connection has its own name, "maker", so it does not take the place of the default
        // connection or of the cache's. The inner block ends this QSqlDatabase handle and its
        // query before removeDatabase runs after the block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The same four columns, in the same order, that TableColumns expects of a table the cache
        // makes. The row inserted below always has score 0.
        QVERIFY(query.exec(QStringLiteral("create table bestmoves(pos text, ply integer, score integer, move text)")));
        query.prepare(QStringLiteral("insert into bestmoves values (?, ?, 0, ?)"));
        query.addBindValue(pos);
        query.addBindValue(ply);
        query.addBindValue(move);
        QVERIFY(query.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

QStringList TableColumns(const QString &path)
{
    QStringList columns;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("pragma table_info(bestmoves)"), db);
            while (query.next())
                columns << query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString().toLower();
        }
        // Runs whether or not the open succeeded, before the handle goes out of scope.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return columns;
}
}  // namespace

// Lets a QTest data column hold a TStores list.
Q_DECLARE_METATYPE(TStores)

class TestBestMoveCache : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void positionKey_data();
    void positionKey();
    void storeEngineReply_data();
    void storeEngineReply();
    void findReply_data();
    void findReply();
    void sideToMoveKeysAreSeparate();
    void lookupLeavesOutValuesAloneOnMiss();
    void keysAreBoundNotSpliced();
    void deleteForgetsOnlyThatReply();
    void existingDatabaseIsNeverReplaced();
    void missingDatabaseIsCopiedFromShipped();
    void missingTableIsCreated();
    void unusableDatabaseMeansNoCache_data();
    void unusableDatabaseMeansNoCache();
    void twoCachesOpenAtOnce();
    void copyNeverReplacesADatabaseInUse();
    void lockedDatabaseSkipsOnlyThatUse_data();
    void lockedDatabaseSkipsOnlyThatUse();
    void shippedDatabaseHasTheTable();

private:
    // Reset after the cache in cleanup, so the database is closed before its files are removed.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TBestMoveCache> cache;
    // Passed as the shipped folder wherever a test must start from an empty database and not from
    // a copy.
    QString emptyShipped;  // a program folder without a shipped database
};

// Open must succeed even though the user folder under the temporary folder is not yet there.
void TestBestMoveCache::init()
{
    folder = std::make_unique<QTemporaryDir>();
    emptyShipped = folder->filePath(QStringLiteral("program"));
    QDir().mkpath(emptyShipped);
    cache = std::make_unique<TBestMoveCache>();
    QVERIFY(cache->Open(folder->filePath(QStringLiteral("user/tabok.sqlite3")), emptyShipped));
}

// The order matters: the cache goes first, so its database is closed before the folder that holds
// it is deleted.
void TestBestMoveCache::cleanup()
{
    cache.reset();
    folder.reset();
}

// Side 1 gives " w" and every other value, 0 or 2, gives " b". The halfmove and move counters are
// dropped: "... b 12 40" becomes "... b".
void TestBestMoveCache::positionKey_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("key");
    QTest::newRow("start, Cho to move") << QString(kStartFEN) << 1 << QString(kStartKey);
    QTest::newRow("start, Han to move") << QString(kStartFEN) << 0 << QString(kStartKey).replace(" w", " b");
    QTest::newRow("any side but 1 is Han") << QString(kStartFEN) << 2 << QString(kStartKey).replace(" w", " b");
    QTest::newRow("generals only") << "4k4/9/9/9/9/9/9/9/4K4/9 w 0 1" << 1 << "4k4/9/9/9/9/9/9/9/4K4/9 w";
    QTest::newRow("pieces at both edges, counters dropped")
        << "r7R/9/9/9/9/9/9/9/9/p3k3P b 12 40" << 0 << "r7R/9/9/9/9/9/9/9/9/p3k3P b";
}

void TestBestMoveCache::positionKey()
{
    QFETCH(QString, fen);
    QFETCH(int, side);
    TFEN parsed;
    QVERIFY(ParseFEN(fen, parsed));
    QTEST(TBestMoveCache::PositionKey(parsed.Board, side), "key");
}

// The expected ply is the depth of the row kept, not the game's ply. For example, {2, 12, 35,
// "h2e2"} reads back as ply 12. A later reply replaces the row only with a greater depth: 14 over
// 12 replaces it, while 12 over 12 and 9 under 14 keep the first. 0 to 1 also replaces, so a reply
// stored without thinking gives way to any search.
void TestBestMoveCache::storeEngineReply_data()
{
    QTest::addColumn<TStores>("stores");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("ply");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("move");
    QTest::newRow("first reply inserts") << TStores{{2, 12, 35, "h2e2"}} << true << 12 << 35 << "h2e2";
    QTest::newRow("same depth keeps the row")
        << TStores{{2, 12, 35, "h2e2"}, {2, 12, -10, "b0c2"}} << true << 12 << 35 << "h2e2";
    QTest::newRow("deeper replaces the row")
        << TStores{{2, 12, 35, "h2e2"}, {4, 14, -20, "c0d2"}} << true << 14 << -20 << "c0d2";
    QTest::newRow("shallower keeps the row")
        << TStores{{2, 14, 35, "h2e2"}, {2, 9, 80, "c0d2"}} << true << 14 << 35 << "h2e2";
    QTest::newRow("reply without thinking inserts ply 0") << TStores{{0, 0, 0, "h2e2"}} << true << 0 << 0 << "h2e2";
    QTest::newRow("ply 0 row replaced by a thinking reply")
        << TStores{{0, 0, 0, "h2e2"}, {0, 1, 5, "b0c2"}} << true << 1 << 5 << "b0c2";
    // A pass, "@@@@", is neither inserted nor allowed to replace a row. Expected -1 and empty mean
    // the outputs stayed untouched.
    QTest::newRow("pass never stored") << TStores{{2, 12, 0, "@@@@"}} << false << -1 << -1 << "";
    QTest::newRow("pass does not replace") << TStores{{2, 5, 9, "h2e2"}, {2, 20, 0, "@@@@"}} << true << 5 << 9 << "h2e2";
    // Game ply 30 is stored and 31 is not, whether as a new row or over an old one.
    QTest::newRow("ply 30 stored") << TStores{{30, 10, 1, "h2e2"}} << true << 10 << 1 << "h2e2";
    QTest::newRow("ply 31 not stored") << TStores{{31, 10, 1, "h2e2"}} << false << -1 << -1 << "";
    QTest::newRow("ply 31 does not replace")
        << TStores{{30, 10, 1, "h2e2"}, {31, 20, 2, "b0c2"}} << true << 10 << 1 << "h2e2";
}

void TestBestMoveCache::storeEngineReply()
{
    QFETCH(TStores, stores);
    for (const TStore &store : stores)
        cache->StoreEngineReply(kStartKey, store.curPly, store.depth, store.score, store.move);
    // Starting at -1 makes a miss visible: a lookup that finds nothing leaves these values as they
    // were.
    int32_t ply = -1;
    int32_t score = -1;
    QString move;
    QTEST(cache->LookupBestMove(kStartKey, ply, score, move), "found");
    QTEST(ply, "ply");
    QTEST(score, "score");
    QTEST(move, "move");
}

// A row answers only when its depth is at least the requested search depth and is not 0, and only
// for game plies up to 30. For example, stored 19 against depth 20 misses, and 20 or 25 hits.
void TestBestMoveCache::findReply_data()
{
    QTest::addColumn<int>("storedPly");
    QTest::addColumn<int>("curPly");
    QTest::addColumn<int>("searchDepth");
    QTest::addColumn<bool>("hit");
    QTest::newRow("ply 0 row never hits") << 0 << 1 << 1 << false;
    QTest::newRow("row 19 misses depth 20") << 19 << 1 << 20 << false;
    QTest::newRow("row 20 hits depth 20") << 20 << 1 << 20 << true;
    QTest::newRow("row 25 hits depth 20") << 25 << 1 << 20 << true;
    QTest::newRow("ply 30 looked up") << 20 << 30 << 20 << true;
    QTest::newRow("ply 31 not looked up") << 20 << 31 << 20 << false;
}

void TestBestMoveCache::findReply()
{
    QFETCH(int, storedPly);
    QFETCH(int, curPly);
    QFETCH(int, searchDepth);
    QFETCH(bool, hit);
    // InsertBestMove writes the row directly, without StoreEngineReply's rules, so rows with ply 0
    // or 19 can be set up. Score 44 marks a hit.
    cache->InsertBestMove(kStartKey, storedPly, 44, "h2e2");
    int32_t ply = -1;
    int32_t score = -1;
    QString move;
    QCOMPARE(cache->FindReply(kStartKey, curPly, searchDepth, ply, score, move), hit);
    QCOMPARE(ply, hit ? storedPly : -1);
    QCOMPARE(score, hit ? 44 : -1);
    QCOMPARE(move, hit ? QString("h2e2") : QString());
}

void TestBestMoveCache::sideToMoveKeysAreSeparate()
{
    // The same board under each side's key, to check that storing for Han leaves Cho's row alone.
    const TBoard board = StartBoard();
    cache->StoreEngineReply(TBestMoveCache::PositionKey(board, sideCho), 0, 10, 20, "h2e2");
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(!cache->LookupBestMove(TBestMoveCache::PositionKey(board, sideHan), ply, score, move));
    cache->StoreEngineReply(TBestMoveCache::PositionKey(board, sideHan), 1, 8, -5, "h7e7");
    QVERIFY(cache->LookupBestMove(TBestMoveCache::PositionKey(board, sideCho), ply, score, move));
    QCOMPARE(move, QString("h2e2"));
    QVERIFY(cache->LookupBestMove(TBestMoveCache::PositionKey(board, sideHan), ply, score, move));
    QCOMPARE(move, QString("h7e7"));
}

void TestBestMoveCache::lookupLeavesOutValuesAloneOnMiss()
{
    // Values that no lookup would produce, so any write to them on a miss shows.
    int32_t ply = 7;
    int32_t score = 8;
    QString move = "kept";
    QVERIFY(!cache->LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(ply, 7);
    QCOMPARE(score, 8);
    QCOMPARE(move, QString("kept"));
}

void TestBestMoveCache::keysAreBoundNotSpliced()
{
    // The key and the move hold quotes and SQL text. Spliced into a statement, they would break it
    // or reach other rows.
    const QString key = "9/9' or '1'='1 w";
    const QString move = "a'); drop table bestmoves; --";
    cache->InsertBestMove(key, 3, 4, move);
    cache->InsertBestMove(kStartKey, 5, 6, "h2e2");
    int32_t ply = 0;
    int32_t score = 0;
    QString found;
    QVERIFY(cache->LookupBestMove(key, ply, score, found));
    QCOMPARE(found, move);
    // The update turns the row's move into "b0c2". The delete then names "b0c2' or '1'='1", which
    // equals no stored move, so it must remove nothing.
    cache->UpdateBestMove(key, 9, 9, "b0c2");
    cache->DeleteBestMove(key, "b0c2' or '1'='1");
    // The other position's row keeps its move and ply 5, and the odd key's row still exists.
    QVERIFY(cache->LookupBestMove(kStartKey, ply, score, found));
    QCOMPARE(found, QString("h2e2"));
    QCOMPARE(ply, 5);
    QVERIFY(cache->LookupBestMove(key, ply, score, found));
}

// A reply the engine refused leaves the cache; the row of another position,
// or one that holds another move by now, stays.
void TestBestMoveCache::deleteForgetsOnlyThatReply()
{
    const QString otherKey = "9/4k4/9/9/9/9/9/9/4K4/9 w";
    cache->InsertBestMove(kStartKey, 5, 6, "h2e2");
    cache->InsertBestMove(otherKey, 7, 8, "e1e2");
    // Each of these two deletes names a move that its key's row does not hold, so neither removes
    // anything.
    cache->DeleteBestMove(kStartKey, "b0c2");
    cache->DeleteBestMove(otherKey, "h2e2");
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(cache->LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("h2e2"));
    cache->DeleteBestMove(kStartKey, "h2e2");
    QVERIFY(!cache->LookupBestMove(kStartKey, ply, score, move));
    QVERIFY(cache->LookupBestMove(otherKey, ply, score, move));
    QCOMPARE(move, QString("e1e2"));
}

void TestBestMoveCache::existingDatabaseIsNeverReplaced()
{
    const QString program = folder->filePath("shipping");
    const QString user = folder->filePath("mine/tabok.sqlite3");
    QDir().mkpath(program);
    QDir().mkpath(folder->filePath("mine"));
    // The shipped row has the greater depth, 20 against 12, but a user database that already
    // exists is opened as it is.
    MakeDatabase(program + "/tabok.sqlite3", kStartKey, 20, "c0d2");
    MakeDatabase(user, kStartKey, 12, "h2e2");
    TBestMoveCache userCache;
    QVERIFY(userCache.Open(user, program));
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(userCache.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("h2e2"));
    QCOMPARE(ply, 12);
}

void TestBestMoveCache::missingDatabaseIsCopiedFromShipped()
{
    const QString program = folder->filePath("shipping");
    // Two missing folders deep: Open makes the folders and copies the shipped database into them.
    const QString user = folder->filePath("fresh/Tabok Janggi/tabok.sqlite3");
    QDir().mkpath(program);
    MakeDatabase(program + "/tabok.sqlite3", kStartKey, 20, "c0d2");
    // The shipped file is readable only. The depth-22 store below still succeeds, which shows that
    // the copy in use can be written.
    QFile(program + "/tabok.sqlite3").setPermissions(QFile::ReadOwner);
    TBestMoveCache userCache;
    QVERIFY(userCache.Open(user, program));
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(userCache.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("c0d2"));
    userCache.StoreEngineReply(kStartKey, 0, 22, 1, "h2e2");
    QVERIFY(userCache.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("h2e2"));
    userCache.Close();
    TBestMoveCache shipped;
    // Opening the shipped file itself still finds c0d2: the store went to the copy, not to the
    // shipped file.
    QVERIFY(shipped.Open(program + "/tabok.sqlite3", emptyShipped));
    QVERIFY(shipped.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("c0d2"));
}

void TestBestMoveCache::missingTableIsCreated()
{
    const QString user = folder->filePath("user/tabok.sqlite3");
    // The table that init's Open made in a new file has exactly these columns.
    QCOMPARE(TableColumns(user), (QStringList{"pos text", "ply integer", "score integer", "move text"}));
    cache->InsertBestMove(kStartKey, 3, 4, "h2e2");
    cache->Close();
    TBestMoveCache again;
    // Reopening keeps the row inserted before Close, so an existing table is not made again.
    QVERIFY(again.Open(user, emptyShipped));
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(again.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("h2e2"));
}

void TestBestMoveCache::unusableDatabaseMeansNoCache_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("not a database") << "garbage";
}

void TestBestMoveCache::unusableDatabaseMeansNoCache()
{
    QFETCH(QString, kind);
    const QString path = folder->filePath("bad.sqlite3");
    // Either a folder takes the database's path, or the file holds 4096 bytes of 'x' with no
    // SQLite header.
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    TBestMoveCache bad;
    QStringList notes;
    bad.OnNote = [&](const QString &note) { notes << note; };
    // Open fails, IsOpen stays false, and at least one note reaches OnNote. The calls after it
    // must do nothing without failing, and both lookups must miss.
    QVERIFY(!bad.Open(path, emptyShipped));
    QVERIFY(!bad.IsOpen());
    QVERIFY(!notes.isEmpty());
    bad.StoreEngineReply(kStartKey, 0, 10, 0, "h2e2");
    bad.UpdateBestMove(kStartKey, 10, 0, "h2e2");
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(!bad.LookupBestMove(kStartKey, ply, score, move));
    QVERIFY(!bad.FindReply(kStartKey, 0, 1, ply, score, move));
}

void TestBestMoveCache::twoCachesOpenAtOnce()
{
    TBestMoveCache other;
    // A second cache on another file at the same time; each keeps its own row under the same key.
    QVERIFY(other.Open(folder->filePath("other.sqlite3"), emptyShipped));
    cache->InsertBestMove(kStartKey, 1, 1, "h2e2");
    other.InsertBestMove(kStartKey, 2, 2, "b0c2");
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(cache->LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("h2e2"));
    QVERIFY(other.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("b0c2"));
}

// Two first starts at once: both find no database and copy the shipped one.
// The copy that comes second must not replace the one the first already uses.
void TestBestMoveCache::copyNeverReplacesADatabaseInUse()
{
    const QString program = folder->filePath("shipping");
    const QString user = folder->filePath("both/tabok.sqlite3");
    QDir().mkpath(program);
    MakeDatabase(program + "/tabok.sqlite3", kStartKey, 20, "c0d2");
    TBestMoveCache first;
    QVERIFY(first.Open(user, program));
    first.InsertBestMove("9/9/9/9/9/9/9/9/9/9 w", 5, 6, "a0a1");
    // Copying fails because the user file already exists, and the first cache's database stays in
    // place. The insert after it still reaches the same file, which the second cache finds.
    QVERIFY(!TBestMoveCache::CopyShippedDatabase(program + "/tabok.sqlite3", user));
    first.InsertBestMove("9/9/9/9/9/9/9/9/9/9 b", 7, 8, "a1a2");
    TBestMoveCache second;
    QVERIFY(second.Open(user, program));
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    QVERIFY(second.LookupBestMove("9/9/9/9/9/9/9/9/9/9 w", ply, score, move));
    QVERIFY(second.LookupBestMove("9/9/9/9/9/9/9/9/9/9 b", ply, score, move));
    QCOMPARE(move, QString("a1a2"));
    // The failed copy leaves no other file beside the database.
    QCOMPARE(QDir(folder->filePath("both")).entryList(QDir::Files), QStringList{"tabok.sqlite3"});
}

void TestBestMoveCache::lockedDatabaseSkipsOnlyThatUse_data()
{
    QTest::addColumn<bool>("lockedAtOpen");
    QTest::newRow("locked while in use") << false;
    QTest::newRow("locked at start-up") << true;
}

// Another program holding the database costs one short wait per use, not
// seconds, and not the cache for the rest of the run.
void TestBestMoveCache::lockedDatabaseSkipsOnlyThatUse()
{
    QFETCH(bool, lockedAtOpen);
    const QString path = folder->filePath("held.sqlite3");
    MakeDatabase(path, kStartKey, 12, "h2e2");
    TBestMoveCache held;
    QStringList notes;
    held.OnNote = [&](const QString &note) { notes << note; };
    int32_t ply = 0;
    int32_t score = 0;
    QString move;
    {
        auto lock = std::make_unique<testing::TDatabaseLock>(path);
        QVERIFY(lock->locked);
        // Without lockedAtOpen, the lock is dropped so that Open runs on a free file, then it is
        // taken again. With lockedAtOpen, Open itself meets the lock and must still succeed.
        if (!lockedAtOpen) {
            lock.reset();
            QVERIFY(held.Open(path, emptyShipped));
            lock = std::make_unique<testing::TDatabaseLock>(path);
            QVERIFY(lock->locked);
        } else {
            QVERIFY(held.Open(path, emptyShipped));
        }
        QVERIFY(held.IsOpen());
        QElapsedTimer clock;
        clock.start();
        // While the lock is held, the lookup misses and all four calls together take under 3000
        // ms. The last note mentions "locked".
        QVERIFY(!held.LookupBestMove(kStartKey, ply, score, move));
        held.StoreEngineReply(kStartKey, 0, 30, 9, "b0c2");
        held.InsertBestMove("9/9/9/9/9/9/9/9/9/9 w", 1, 1, "a0a1");
        held.DeleteBestMove(kStartKey, "h2e2");
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!notes.isEmpty());
        QVERIFY2(notes.last().contains("locked"), qPrintable(notes.last()));
    }
    // Once the block has ended the lock, the original row is intact: the depth-30 store, the
    // insert and the delete made while locked all left no trace. The store that follows then
    // works, so the cache stays usable for the rest of the run.
    QVERIFY(held.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("h2e2"));
    QCOMPARE(ply, 12);
    QVERIFY(!held.LookupBestMove("9/9/9/9/9/9/9/9/9/9 w", ply, score, move));
    held.StoreEngineReply(kStartKey, 0, 30, 9, "b0c2");
    QVERIFY(held.LookupBestMove(kStartKey, ply, score, move));
    QCOMPARE(move, QString("b0c2"));
}

void TestBestMoveCache::shippedDatabaseHasTheTable()
{
    // The database shipped beside the program must exist and have the same four columns as one the
    // cache makes.
    const QString shipped = QDir(testing::ProgramFolder()).filePath("tabok.sqlite3");
    QVERIFY2(QFile::exists(shipped), "the build makes tabok.sqlite3 beside the program");
    QCOMPARE(TableColumns(shipped), (QStringList{"pos text", "ply integer", "score integer", "move text"}));
}

// Runs the tests with a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestBestMoveCache)
#include "tst_bestmovecache.moc"
