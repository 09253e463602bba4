// The best-move cache as the main window uses it: what an engine reply
// stores, and a cache that is locked or missing.
#include "boardtesting.h"
#include "cachetesting.h"
#include "main/ubestmovecache.h"
#include "startuptesting.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {
// Han's chariot on a9 and Cho's on i0 beside the two generals.
const char *const kChariots = "r3k4/9/9/9/9/9/9/9/9/4K3R w 0 1";

QString DatabasePath() { return QDir(TfmMain::SettingsFolder()).filePath(QStringLiteral("tabok.sqlite3")); }
}  // namespace

class TestCacheWindow : public QObject {
    Q_OBJECT

    // The game at ply `ply` in the test position, the engine to move and thinking.
    static void EngineToMove(TfmMain &window, int ply)
    {
        TGame &game = window.Game;
        game.Mode = gmPlaying;
        game.FirstPly = 0;
        game.CurPly = game.LastPly = ply;
        game.Boards[ply] = testing::BoardOf(QLatin1String(kChariots));
        game.HumanIsCho = !IsEven(ply);
        window.Engine.Thinking = true;
        window.Engine.ThinkRes = TThinkRes();
    }

private slots:
    void initTestCase();
    void init() { QFile::remove(DatabasePath()); }
    void engineReplyIsStoredUnderThePositionBefore_data();
    void engineReplyIsStoredUnderThePositionBefore();
    void lockedCacheDoesNotHoldUpTheGame_data();
    void lockedCacheDoesNotHoldUpTheGame();
    void missingCacheNoteOutlivesTheNewGame();
};

void TestCacheWindow::initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

void TestCacheWindow::engineReplyIsStoredUnderThePositionBefore_data()
{
    QTest::addColumn<int>("ply");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Han replies at ply 1") << 1 << "a9a8" << true;
    QTest::newRow("Cho replies at ply 0") << 0 << "i0i1" << true;
    QTest::newRow("ply 30 is the last stored") << 30 << "i0i1" << true;
    QTest::newRow("ply 31 is not stored") << 31 << "a9a8" << false;
}

// The key is that of the position the engine replied to, with the engine's
// side to move; the row holds the reply with its thinking line's depth and score.
void TestCacheWindow::engineReplyIsStoredUnderThePositionBefore()
{
    QFETCH(int, ply);
    QFETCH(QString, reply);
    QFETCH(bool, stored);
    TfmMain window;
    QVERIFY(window.BestMoves && window.BestMoves->IsOpen());
    EngineToMove(window, ply);
    const TBoard before = window.Game.Boards[ply];
    window.HandleEngineLine(QStringLiteral("9 -35 12 5000 9 40000 0 ") + reply);
    window.HandleEngineLine(QStringLiteral("move ") + reply);
    QCOMPARE(window.Game.LastPly, ply + 1);
    QCOMPARE(window.Game.Moves[ply + 1], reply);

    int32_t depth = -1, score = -1;
    QString move;
    const int32_t engineSide = IsEven(ply);
    QCOMPARE(window.BestMoves->LookupBestMove(TBestMoveCache::PositionKey(before, engineSide), depth, score, move),
             stored);
    if (stored) {
        QCOMPARE(move, reply);
        QCOMPARE(depth, 9);
        QCOMPARE(score, -35);
    }
    // Nothing under the other side's key, nor under the position after the reply.
    QVERIFY(!window.BestMoves->LookupBestMove(TBestMoveCache::PositionKey(before, 1 - engineSide), depth, score, move));
    QVERIFY(!window.BestMoves->LookupBestMove(
        TBestMoveCache::PositionKey(window.Game.Boards[ply + 1], 1 - engineSide), depth, score, move));
}

void TestCacheWindow::lockedCacheDoesNotHoldUpTheGame_data()
{
    QTest::addColumn<bool>("lockedAtStart");
    QTest::newRow("locked during the game") << false;
    QTest::newRow("locked at start-up") << true;
}

// Another program holding the database delays a reply by a short wait at most;
// the reply is played, and the cache works again once the database is free.
void TestCacheWindow::lockedCacheDoesNotHoldUpTheGame()
{
    QFETCH(bool, lockedAtStart);
    { TfmMain first; }  // the database is in place
    auto lock = lockedAtStart ? std::make_unique<testing::TDatabaseLock>(DatabasePath()) : nullptr;
    TfmMain window;
    if (!lock)
        lock = std::make_unique<testing::TDatabaseLock>(DatabasePath());
    QVERIFY(lock->locked);
    QVERIFY(window.BestMoves->IsOpen());
    EngineToMove(window, 1);
    QElapsedTimer clock;
    clock.start();
    window.HandleEngineLine(QStringLiteral("4 10 1 100 4 100 0 a9a7"));
    window.HandleEngineLine(QStringLiteral("move a9a7"));
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(window.Game.Moves[2], QString("a9a7"));
    QVERIFY(testing::ProtocolLines(window).filter("locked").size() > 0);

    lock.reset();
    EngineToMove(window, 1);
    window.HandleEngineLine(QStringLiteral("4 10 1 100 4 100 0 a9a6"));
    window.HandleEngineLine(QStringLiteral("move a9a6"));
    int32_t depth = 0, score = 0;
    QString move;
    QVERIFY(window.BestMoves->LookupBestMove(
        TBestMoveCache::PositionKey(testing::BoardOf(QLatin1String(kChariots)), sideHan), depth, score, move));
    QCOMPARE(move, QString("a9a6"));
}

// The protocol log is cleared when the first game goes to the engine; the
// note that the game goes on without the cache must still be there.
void TestCacheWindow::missingCacheNoteOutlivesTheNewGame()
{
    QFile::remove(DatabasePath());
    QVERIFY(QDir().mkpath(DatabasePath()));  // a folder where the database should be
    TfmMain window;
    QVERIFY(window.Engine.Connected);
    QVERIFY(!window.BestMoves->IsOpen());
    window.StartFirstGame();
    const QStringList lines = testing::ProtocolLines(window);
    QVERIFY(lines.contains(QStringLiteral("Best-move cache not available: playing without it.")));
    QVERIFY(lines.contains(QStringLiteral("> new")));
    QVERIFY(QDir(DatabasePath()).removeRecursively());
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestCacheWindow)
#include "tst_cachewindow.moc"
