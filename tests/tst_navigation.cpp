// Stepping through the live game and a loaded record.
#include "main/umain.h"
#include "mainwindowtesting.h"
#include "ui_umain.h"

#include <QtTest>

namespace {
const QStringList kMoves = {"h2e2", "b9c7", "b0c2", "h9g7"};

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
    void replayButtons();
    void replayWithSkippedPassAndEmptyRecord();

private:
    // A game of the four plies above, the latest on show.
    void PlayedGame(int32_t mode, int32_t firstPly);
    void LoadedRecord(int32_t firstIndex, int32_t lastIndex);
    TfmMain *window = nullptr;
};

void TestNavigation::initTestCase() { window = new TfmMain; }

void TestNavigation::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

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

void TestNavigation::replayButtons()
{
    LoadedRecord(0, 2);
    QCOMPARE(window->ui->laIndex->text(), QString("0/3"));
    QVERIFY(!window->ui->bnFirst->isEnabled());
    QVERIFY(!window->ui->bnPrev->isEnabled());
    window->bnLastClick();
    QCOMPARE(window->Pgn.CurIndex, 3);
    QCOMPARE(window->ui->laIndex->text(), QString("3/3"));
    QVERIFY(!window->ui->bnNext->isEnabled());
    QVERIFY(!window->ui->bnLast->isEnabled());
    window->bnNextClick();
    QCOMPARE(window->Pgn.CurIndex, 3);
    window->bnPrevClick();
    QCOMPARE(window->ui->laIndex->text(), QString("2/3"));
    window->bnFirstClick();
    QCOMPARE(window->Pgn.CurIndex, 0);
    window->bnNextClick();
    QCOMPARE(window->Pgn.CurIndex, 1);
    QVERIFY(!IsTransparent(window->ArrowLayer));
}

void TestNavigation::replayWithSkippedPassAndEmptyRecord()
{
    LoadedRecord(1, 3);
    QCOMPARE(window->ui->laIndex->text(), QString("1/4"));
    window->bnPrevClick();
    QCOMPARE(window->Pgn.CurIndex, 1);
    LoadedRecord(0, -1);
    QCOMPARE(window->ui->laIndex->text(), QString("0/0"));
    for (QPushButton *button : {window->ui->bnFirst, window->ui->bnPrev, window->ui->bnNext, window->ui->bnLast})
        QVERIFY(!button->isEnabled());
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
