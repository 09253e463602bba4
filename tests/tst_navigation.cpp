// Stepping through the live game and a loaded record.
#include "main/umain.h"
#include "mainwindowtesting.h"
#include "sound/usound.h"
#include "ui_umain.h"

#include <map>

#include <QtTest>

namespace {
// Four plies played from the start position. PlayedGame and LoadedRecord both apply them in this
// order.
const QStringList kMoves = {"h2e2", "b9c7", "b0c2", "h9g7"};

// True only when every pixel has alpha 0. An empty image therefore also counts as transparent.
bool IsTransparent(const QImage &layer)
{
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0)
                return false;
    return true;
}
}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void prevAndNextStepTheLiveGame();
    void hanFirstGameStopsAtPlyOne();
    void liveStepsOnlyWhilePlayingOrAnalysing_data();
    void liveStepsOnlyWhilePlayingOrAnalysing();
    void replayButtons_data();
    void replayButtons();

private:
    // A game of the four plies above, the latest on show.
    void PlayedGame(int32_t mode, int32_t firstPly);
    // Fills a record whose moves are indices 0 to lastIndex of the moves above. It is opened in
    // replay mode at firstIndex. A lastIndex of -1 means no moves.
    void LoadedRecord(int32_t firstIndex, int32_t lastIndex);
    TfmMain *window = nullptr;
};

void TestNavigation::initTestCase() { window = new TfmMain; }

void TestNavigation::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

// The moves fill plies firstPly + 1 to firstPly + 4, and each ply's game text adds its move to the
// one before. For example, firstPly 1 gives LastPly 5. Clearing Thinking before UpdateControls
// makes the controls reflect an idle engine.
void TestNavigation::PlayedGame(int32_t mode, int32_t firstPly)
{
    TGame &game = window->Game;
    TFEN start;
    QVERIFY(ParseFEN(QLatin1String(kStartFEN), start));
    game.FirstPly = firstPly;
    game.Boards[firstPly] = start.Board;
    game.GameText[firstPly] = QStringLiteral("header");
    for (int32_t ply = firstPly + 1; ply <= firstPly + kMoves.size(); ++ply) {
        game.Moves[ply] = kMoves.at(ply - firstPly - 1);
        game.Boards[ply] = ApplyMove(game.Boards[ply - 1], game.Moves[ply]);
        game.GameText[ply] = game.GameText[ply - 1] + QLatin1Char(' ') + game.Moves[ply];
    }
    game.CurPly = game.LastPly = firstPly + kMoves.size();
    game.Mode = mode;
    window->Engine.Thinking = false;
    window->UpdateControls();
}

// Stepping back from ply 4 to ply 0 leaves the arrow layer empty, and Prev is then disabled. A
// further Prev stays at 0. Next stops at LastPly 4 however often it is pressed, and stepping never
// changes LastPly.
void TestNavigation::prevAndNextStepTheLiveGame()
{
    PlayedGame(gmPlaying, 0);
    window->miPrevMoveClick();
    QCOMPARE(window->Game.CurPly, 3);
    QCOMPARE(window->ui->laGameIndex->text(), QString("3/4"));
    QCOMPARE(window->ui->mGame->toPlainText(), window->Game.GameText[3]);
    QVERIFY(!IsTransparent(window->ArrowLayer));
    for (int step = 0; step < 3; ++step)
        window->miPrevMoveClick();
    QCOMPARE(window->Game.CurPly, 0);
    QCOMPARE(window->ui->laGameIndex->text(), QString("0/4"));
    QVERIFY2(IsTransparent(window->ArrowLayer), "no move led to the first position");
    QVERIFY(!window->ui->miPrevMove->isEnabled());
    window->miPrevMoveClick();
    QCOMPARE(window->Game.CurPly, 0);
    window->miNextMoveClick();
    QCOMPARE(window->Game.CurPly, 1);
    QVERIFY(window->BoardBuffer != QImage());
    QCOMPARE(window->Game.LastPly, 4);
    for (int step = 0; step < 5; ++step)
        window->miNextMoveClick();
    QCOMPARE(window->Game.CurPly, 4);
    QCOMPARE(window->ui->mGame->toPlainText(), QString("header h2e2 b9c7 b0c2 h9g7"));
}

// With FirstPly 1, the label counts to 5 and Prev cannot go below ply 1.
void TestNavigation::hanFirstGameStopsAtPlyOne()
{
    PlayedGame(gmAnalysis, 1);
    for (int step = 0; step < 6; ++step)
        window->miPrevMoveClick();
    QCOMPARE(window->Game.CurPly, 1);
    QCOMPARE(window->ui->laGameIndex->text(), QString("1/5"));
    QVERIFY(IsTransparent(window->ArrowLayer));
}

void TestNavigation::liveStepsOnlyWhilePlayingOrAnalysing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("set-up") << int(gmSetup);
    QTest::newRow("game over") << int(gmGameOver);
    QTest::newRow("replay") << int(gmReplay);
}

// In these modes Prev leaves CurPly at 4. CurPly is then moved to 2 by hand to show that Next does
// not step either.
void TestNavigation::liveStepsOnlyWhilePlayingOrAnalysing()
{
    QFETCH(int, mode);
    PlayedGame(mode, 0);
    window->miPrevMoveClick();
    QCOMPARE(window->Game.CurPly, 4);
    window->Game.CurPly = 2;
    window->miNextMoveClick();
    QCOMPARE(window->Game.CurPly, 2);
}

void TestNavigation::LoadedRecord(int32_t firstIndex, int32_t lastIndex)
{
    TPGN &pgn = window->Pgn;
    TFEN start;
    QVERIFY(ParseFEN(QLatin1String(kStartFEN), start));
    pgn.Boards[0] = start.Board;
    // Moves[k] leads from Boards[k] to Boards[k + 1], so a record of n moves holds n + 1 boards.
    // The loop does not run when lastIndex is -1.
    for (int32_t k = 0; k <= lastIndex; ++k) {
        pgn.Moves[k] = kMoves.at(k);
        pgn.Boards[k + 1] = ApplyMove(pgn.Boards[k], pgn.Moves[k]);
    }
    pgn.FirstIndex = firstIndex;
    pgn.LastIndex = lastIndex;
    window->Game.Mode = gmReplay;
    window->UpdateControls();
    window->ShowReplayIndex(firstIndex);
}

void TestNavigation::replayButtons_data()
{
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("sound");  // -1: none
    QTest::addColumn<QString>("enabled");  // First, Prev, Next, Last
    // Three moves: positions 0/3 .. 3/3.
    QTest::newRow("opened at 0/3") << 0 << 2 << 0 << "" << 0 << -1 << "0011";
    QTest::newRow("Next from 0/3") << 0 << 2 << 0 << "Next" << 1 << int(seMove) << "1111";
    QTest::newRow("Next from 2/3") << 0 << 2 << 2 << "Next" << 3 << int(seMove) << "1100";
    QTest::newRow("Next at 3/3 does nothing") << 0 << 2 << 3 << "Next" << 3 << -1 << "1100";
    QTest::newRow("Last from 0/3") << 0 << 2 << 0 << "Last" << 3 << int(seGameOver) << "1100";
    QTest::newRow("Last at 3/3 does nothing") << 0 << 2 << 3 << "Last" << 3 << -1 << "1100";
    QTest::newRow("Prev from 3/3") << 0 << 2 << 3 << "Prev" << 2 << int(seMove) << "1111";
    QTest::newRow("Prev from 1/3") << 0 << 2 << 1 << "Prev" << 0 << int(seMove) << "0011";
    QTest::newRow("Prev at 0/3 does nothing") << 0 << 2 << 0 << "Prev" << 0 << -1 << "0011";
    QTest::newRow("First from 3/3") << 0 << 2 << 3 << "First" << 0 << int(seReady) << "0011";
    QTest::newRow("First at 0/3 does nothing") << 0 << 2 << 0 << "First" << 0 << -1 << "0011";
    // A Han-first record whose leading pass was skipped: 1/4 .. 4/4.
    QTest::newRow("skipped pass: First") << 1 << 3 << 3 << "First" << 1 << int(seReady) << "0011";
    QTest::newRow("skipped pass: Prev stops at 1") << 1 << 3 << 1 << "Prev" << 1 << -1 << "0011";
    QTest::newRow("skipped pass: Last") << 1 << 3 << 1 << "Last" << 4 << int(seGameOver) << "1100";
    // No moves: 0/0, nothing to step to.
    QTest::newRow("no moves: Next") << 0 << -1 << 0 << "Next" << 0 << -1 << "0000";
    QTest::newRow("no moves: Last") << 0 << -1 << 0 << "Last" << 0 << -1 << "0000";
}

void TestNavigation::replayButtons()
{
    QFETCH(int, firstIndex);
    QFETCH(int, lastIndex);
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, to);
    QFETCH(int, sound);
    QFETCH(QString, enabled);
    LoadedRecord(firstIndex, lastIndex);
    // The index is moved before the sound observer is installed, so only the button's own sound is
    // recorded.
    window->ShowReplayIndex(from);
    QList<int32_t> sounds;
    SetSoundObserver([&sounds](int32_t effect) { sounds << effect; });
    const std::map<QString, void (TfmMain::*)()> handlers = {{"First", &TfmMain::bnFirstClick},
                                                             {"Prev", &TfmMain::bnPrevClick},
                                                             {"Next", &TfmMain::bnNextClick},
                                                             {"Last", &TfmMain::bnLastClick}};
    // An empty button name checks the state just after opening.
    if (!button.isEmpty())
        (window->*handlers.at(button))();
    // The observer refers to the local list, so it is removed before any check that could return
    // from the function early.
    SetSoundObserver(nullptr);
    QCOMPARE(window->Pgn.CurIndex, to);
    // The label shows the current index over the number of moves. For example, lastIndex 2 gives
    // "3/3" at the end.
    QCOMPARE(window->ui->laIndex->text(), QString("%1/%2").arg(to).arg(lastIndex + 1));
    QCOMPARE(sounds, sound < 0 ? QList<int32_t>{} : QList<int32_t>{sound});
    QString states;
    for (QPushButton *b : {window->ui->bnFirst, window->ui->bnPrev, window->ui->bnNext, window->ui->bnLast})
        states += b->isEnabled() ? '1' : '0';
    QCOMPARE(states, enabled);
    // The move arrow is on show at every index except firstIndex.
    QCOMPARE(IsTransparent(window->ArrowLayer) || !window->ArrowLayerOnShow(), to == firstIndex);
    // Rebuilds the expected board by replaying the moves from firstIndex. This works because the
    // kMoves indices match Pgn.Moves.
    TBoard expected = window->Pgn.Boards[firstIndex];
    for (int k = firstIndex; k < to; ++k)
        expected = ApplyMove(expected, kMoves.at(k));
    QCOMPARE(window->Pgn.Boards[to], expected);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
