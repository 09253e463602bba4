/*
 * Checks the main window's game commands against a real engine: which protocol commands each one
 * sends, in what order, and how the game state changes. Dialogs are replaced by subclasses whose
 * exec answers at once, installed through the globals fmSelectSetup, fmMakeSetup and fmEvalGraph
 * and set back to null after use. dialogsNotBuiltMeanNothingHappens relies on every test doing so.
 * Before each test, init waits for the engine's pending replies, then puts the game back to the
 * start position in set-up mode with the human playing Cho. PlayingAt fills a game in progress
 * whose side to move follows the parity of the ply.
 */
#include "dialogs/uevalgraph.h"
#include "dialogs/umakesetup.h"
#include "dialogs/uselectsetup.h"
#include "graphtesting.h"
#include "mainwindowtesting.h"
#include "positiontesting.h"
#include "setuptesting.h"

#include <QtTest>

using namespace testing;

namespace {
// QStringList::count returns qsizetype, and the cast lets QCOMPARE compare it with an int.
int CountOf(const QStringList &list, const QString &item) { return static_cast<int>(list.count(item)); }

// The commands of a new game on the engine, with the ping numbered ping.
QStringList NewGameCommands(const TfmMain &window, const QString &fen, int32_t ping)
{
    // Built from the window's values after the command ran, so it shows the engine settings and
    // variant the new game took. The time control is 40 moves in TimerMinutes with no increment,
    // and the setboard is followed by one ping.
    return {QStringLiteral("memory %1").arg(window.Engine.MemoryMB),
            QStringLiteral("cores %1").arg(window.Engine.Cores),
            QStringLiteral("new"),
            QStringLiteral("variant ") + window.Game.Variant,
            QStringLiteral("level 40 %1 0").arg(window.Game.TimerMinutes),
            QStringLiteral("sd %1").arg(window.Engine.SearchDepth),
            QStringLiteral("easy"),
            QStringLiteral("setboard ") + fen,
            QStringLiteral("ping %1").arg(ping)};
}

// The chooser as a user answers it: a cell clicked, the options chosen.
class TAnsweringChooser : public TfmSelectSetup {
public:
    // What exec returns: Accepted starts a new game and Rejected cancels.
    int Answer = QDialog::Accepted;
    int Tab = tabCho;
    int Cell = 0;
    TSettings Chosen;
    // Answers without a modal loop. It is shown while the cell is clicked, takes its options from
    // Chosen, and is hidden again before returning.
    int exec() override
    {
        show();
        ClickSetupCell(*this, Tab, Cell);
        SetDefaults(Chosen);
        hide();
        return Answer;
    }
};

class TAnsweringEditor : public TfmMakeSetup {
public:
    int Answer = QDialog::Accepted;
    std::function<void(TfmMakeSetup &)> Edit;
    // The orientation and FEN the window gave the editor, recorded before Edit runs so that an
    // edit cannot hide them.
    bool UprightWhenShown = false;
    QString FENWhenShown;
    int exec() override
    {
        UprightWhenShown = BoardUpright();
        FENWhenShown = FEN();
        if (Edit)
            Edit(*this);
        return Answer;
    }
};

// Ends with "b", so Han is to move and the game's first ply is 1.
const char *const kHanFirstFEN = "rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR b 0 1";
const char *const kPuzzleFEN = "1H2k4/4c4/9/9/9/9/5PP2/5C3/4A4/4CK3 w 0 1";
}  // namespace

class TestGameCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void beginSendsGoOnlyWhenTheEngineIsToMove_data();
    void beginSendsGoOnlyWhenTheEngineIsToMove();
    void beginNeedsSetupModeAndEngine();
    void analysisSendsAnalyzeAndTheEngineThinks_data();
    void analysisSendsAnalyzeAndTheEngineThinks();
    void backHereSendsOneUndoPerPly_data();
    void backHereSendsOneUndoPerPly();
    void backHereTakesTheEngineBack();
    void passIsFollowedByPingAndGoOnlyAfterTheVerdict();
    void passConditions_data();
    void passConditions();
    void lowMaterialPassAsks_data();
    void lowMaterialPassAsks();
    void moveNowOnlyWhileTheEngineThinks();
    void switchPlayersGivesTheTurnToTheEngine_data();
    void switchPlayersGivesTheTurnToTheEngine();
    void resetGameAsksAndRestarts_data();
    void resetGameAsksAndRestarts();
    void resetOfHanFirstGameKeepsForceMode();
    void newGameFromChooser();
    void newGameCancelledChangesNothing();
    void newGameLeavesAnalysis();
    void editSetupWithHanFirst();
    void editSetupShowsTheReplayedPosition();
    void dialogsNotBuiltMeanNothingHappens();
    void setPositionFromFEN_data();
    void setPositionFromFEN();
    void rotateTurnsTheBoard();
    void evalGraphIsPlacedNextToTheWindowOnce();

private:
    void PlayingAt(int32_t curPly, int32_t lastPly, bool humanIsCho);
    TfmMain *window = nullptr;
};

void TestGameCommands::initTestCase()
{
    // Built with new and deleted in cleanupTestCase. The tests need the real engine it starts.
    window = new TfmMain;
    QVERIFY2(window->Engine.Connected, "the real engine does not start");
    QVERIFY(SyncWithEngine(*window));
}

void TestGameCommands::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void TestGameCommands::init()
{
    // What the test before sent is answered before its state is replaced.
    QVERIFY(SyncWithEngine(*window));
    TGame &game = window->Game;
    game.Mode = gmSetup;
    game.Variant = "janggicasual";
    game.StartFEN = kStartFEN;
    game.TimerMinutes = 15;
    game.ChoClock = game.HanClock = 90000;
    game.FirstPly = game.CurPly = game.LastPly = 0;
    game.HumanIsCho = true;
    game.BoardUpright = true;
    game.PvMove.clear();
    // Ply 0 is reset because some tests write their own boards there.
    game.Boards[0] = BoardOf(kStartFEN);
    window->Engine.Connected = true;
    window->Engine.Thinking = false;
    window->Engine.ForceMode = false;
    window->Engine.PassPending = false;
    // Default settings, so options such as AutoRotate changed by one test do not carry over.
    window->Settings = TSettings();
    QVERIFY(StartEngineGame(*window, "janggicasual"));
}

void TestGameCommands::PlayingAt(int32_t curPly, int32_t lastPly, bool humanIsCho)
{
    window->Game.Mode = gmPlaying;
    window->Game.CurPly = curPly;
    window->Game.LastPly = lastPly;
    window->Game.HumanIsCho = humanIsCho;
    for (int32_t ply = 0; ply <= lastPly; ++ply)
        window->Game.Boards[ply] = BoardOf(kStartFEN);
}

void TestGameCommands::beginSendsGoOnlyWhenTheEngineIsToMove_data()
{
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<int>("lastPly");
    QTest::addColumn<bool>("go");
    // "go" is expected only when the side to move, Cho at ply 0 and Han at ply 1, is the engine's
    // side.
    QTest::newRow("human Cho, Cho to move") << true << 0 << false;
    QTest::newRow("human Han, Cho to move") << false << 0 << true;
    QTest::newRow("human Cho, Han first") << true << 1 << true;
    QTest::newRow("human Han, Han first") << false << 1 << false;
}

void TestGameCommands::beginSendsGoOnlyWhenTheEngineIsToMove()
{
    QFETCH(bool, humanIsCho);
    QFETCH(int, lastPly);
    QFETCH(bool, go);
    window->Game.HumanIsCho = humanIsCho;
    window->Game.FirstPly = window->Game.CurPly = window->Game.LastPly = lastPly;
    window->Engine.ForceMode = true;
    if (lastPly == 1)
        window->SendCommand(window->Engine, "usermove @@@@");
    // The log is cleared so only the commands of the click are counted.
    window->ui->mLog->clear();
    window->miBeginGameClick();
    QCOMPARE(window->Game.Mode, int32_t(gmPlaying));
    QCOMPARE(SentCommands(*window), go ? QStringList{"go"} : QStringList{});
    QCOMPARE(window->Engine.Thinking, go);
    QCOMPARE(window->Engine.ForceMode, !go);
    if (go)
        QVERIFY2(WaitFor([&] { return Received(*window, "move "); }), "the engine did not reply to go");
}

void TestGameCommands::beginNeedsSetupModeAndEngine()
{
    window->Game.HumanIsCho = false;
    window->Game.Mode = gmGameOver;
    window->miBeginGameClick();
    QCOMPARE(window->Game.Mode, int32_t(gmGameOver));
    window->Game.Mode = gmSetup;
    window->Engine.Connected = false;
    window->miBeginGameClick();
    window->Engine.Connected = true;
    QCOMPARE(window->Game.Mode, int32_t(gmSetup));
    QVERIFY(SentCommands(*window).isEmpty());
}

void TestGameCommands::analysisSendsAnalyzeAndTheEngineThinks_data()
{
    QTest::addColumn<int>("lastPly");
    QTest::addColumn<bool>("humanIsCho");
    QTest::newRow("Cho to move") << 0 << true;
    QTest::newRow("Han first") << 1 << false;
}

void TestGameCommands::analysisSendsAnalyzeAndTheEngineThinks()
{
    QFETCH(int, lastPly);
    QFETCH(bool, humanIsCho);
    window->Game.FirstPly = window->Game.CurPly = window->Game.LastPly = lastPly;
    // HumanIsCho starts opposite, so the check shows that analysis sets it to the side to move:
    // Cho at ply 0, Han at ply 1.
    window->Game.HumanIsCho = !humanIsCho;
    if (lastPly == 1)
        window->SendCommand(window->Engine, "usermove @@@@");
    window->ui->mLog->clear();
    window->miAnalyzeClick();
    QCOMPARE(window->Game.Mode, int32_t(gmAnalysis));
    QCOMPARE(window->Game.HumanIsCho, humanIsCho);
    QCOMPARE(SentCommands(*window), QStringList{"analyze"});
    QVERIFY(window->Engine.Thinking);
    // An engine thinking line: "<", then numeric fields, then the first move of the line.
    const QRegularExpression thinking("^< \\d+ [-0-9]+ \\d+ \\d+ \\d+ \\d+ \\d+\\s+\\S+");
    QVERIFY2(WaitFor([&] { return !ProtocolLines(*window).filter(thinking).isEmpty(); }), "no thinking lines");
    QVERIFY2(!window->ui->mLogAnal->isHidden(), "the analysis log is shown");
    QVERIFY(WaitFor([&] { return !window->ui->mLogAnal->toPlainText().isEmpty(); }));
    // Takes the engine out of analysis so later tests find it idle.
    window->SendCommand(window->Engine, "exit");
}

void TestGameCommands::backHereSendsOneUndoPerPly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<int>("curPly");
    QTest::addColumn<bool>("thinking");
    QTest::addColumn<int>("undos");
    // Undos are sent only in play with the human to move and not at the latest ply, or in analysis
    // at any ply. Human Cho at ply 2 of 6 gives 6 - 2 = 4 undos and human Han at ply 3 gives 3. An
    // engine to move, a thinking engine, set-up mode and game over give none.
    QTest::newRow("playing, human to move at ply 2") << int(gmPlaying) << true << 2 << false << 4;
    QTest::newRow("playing, engine to move at ply 3") << int(gmPlaying) << true << 3 << false << 0;
    QTest::newRow("playing, human Han at ply 3") << int(gmPlaying) << false << 3 << false << 3;
    QTest::newRow("playing, latest ply on show") << int(gmPlaying) << true << 6 << false << 0;
    QTest::newRow("playing, engine thinking") << int(gmPlaying) << true << 2 << true << 0;
    QTest::newRow("analysis, either side") << int(gmAnalysis) << true << 3 << true << 3;
    QTest::newRow("set-up mode") << int(gmSetup) << true << 2 << false << 0;
    QTest::newRow("game over") << int(gmGameOver) << true << 2 << false << 0;
}

void TestGameCommands::backHereSendsOneUndoPerPly()
{
    QFETCH(int, mode);
    QFETCH(bool, humanIsCho);
    QFETCH(int, curPly);
    QFETCH(bool, thinking);
    QFETCH(int, undos);
    PlayingAt(curPly, 6, humanIsCho);
    window->Game.Mode = mode;
    window->Engine.Thinking = thinking;
    window->miBackHereClick();
    const QStringList sent = SentCommands(*window);
    QCOMPARE(CountOf(sent, "undo"), undos);
    // In analysis a ping follows: the engine's lines before its answer are of the position before.
    const bool analysed = mode == gmAnalysis && undos > 0;
    QCOMPARE(sent.size(), undos + (analysed ? 1 : 0));
    if (analysed)
        QVERIFY(sent.last().startsWith("ping "));
    // The game is cut back so the ply on show becomes the last.
    QCOMPARE(window->Game.LastPly, undos > 0 ? curPly : 6);
    if (undos > 0)
        QCOMPARE(window->ui->laGameIndex->text(), QStringLiteral("%1/%1").arg(curPly));
    if (mode == gmAnalysis)
        QCOMPARE(window->Game.HumanIsCho, false);  // Han is to move at ply 3
}

void TestGameCommands::backHereTakesTheEngineBack()
{
    // Six plies, then back to ply 2: a3a4 is legal there, not at ply 6.
    for (const char *move : {"c3d3", "c6d6", "g3f3", "g6f6", "a3a4", "a6a5"})
        window->SendCommand(window->Engine, QStringLiteral("usermove ") + move);
    PlayingAt(2, 6, true);
    window->miBackHereClick();
    QCOMPARE(CountOf(SentCommands(*window), "undo"), 4);
    window->SendCommand(window->Engine, "usermove a3a4");
    QVERIFY(SyncWithEngine(*window));
    QVERIFY2(!Received(*window, "Illegal move"), qPrintable(ProtocolLines(*window).join('\n')));
}

void TestGameCommands::passIsFollowedByPingAndGoOnlyAfterTheVerdict()
{
    PlayingAt(0, 0, true);
    // The engine plays Han here, so "time" carries Han's clock (48800) and "otim" Cho's (51200).
    // The pass is followed by a ping, which uses up one ping number.
    window->Game.ChoClock = 51200;
    window->Game.HanClock = 48800;
    window->Engine.ForceMode = true;
    const int32_t ping = window->Engine.PingNo;
    const QStringList passCommands{"time 48800", "otim 51200", "usermove @@@@", QStringLiteral("ping %1").arg(ping)};
    window->miCmdPassClick();
    QVERIFY(window->Engine.PassPending);
    QCOMPARE(SentCommands(*window), passCommands);
    QCOMPARE(window->Engine.PingNo, ping + 1);
    // A second pass while the first waits for its pong sends nothing.
    window->miCmdPassClick();
    QVERIFY2(SentCommands(*window) == passCommands, "a second pass while the first is pending");
    // "go" comes only once the engine's answer took the pass.
    QVERIFY(WaitForPong(*window, ping));
    QVERIFY(!Received(*window, "Illegal move"));
    const QStringList sent = SentCommands(*window);
    QVERIFY(sent.size() > passCommands.size());
    QCOMPARE(sent.at(passCommands.size()), QString("go"));
}

void TestGameCommands::passConditions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("thinking");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("curPly");
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<QString>("clocks");
    // "time" carries the engine's clock: with the human as Han the engine is Cho at 100, and with
    // the human as Cho it is Han at 200. No pass is sent while the engine thinks in play, while a
    // pass is pending, with an earlier ply on show (ply 0 of 1), in set-up mode or at game over.
    QTest::newRow("playing, human Han") << int(gmPlaying) << false << false << 1 << false << "time 100 otim 200";
    QTest::newRow("analysis while thinking") << int(gmAnalysis) << true << false << 1 << true << "time 200 otim 100";
    QTest::newRow("playing while the engine thinks") << int(gmPlaying) << true << false << 1 << false << "";
    QTest::newRow("pass pending") << int(gmPlaying) << false << true << 1 << false << "";
    QTest::newRow("earlier ply on show") << int(gmAnalysis) << true << false << 0 << true << "";
    QTest::newRow("set-up mode") << int(gmSetup) << false << false << 1 << true << "";
    QTest::newRow("game over") << int(gmGameOver) << false << false << 1 << true << "";
}

void TestGameCommands::passConditions()
{
    QFETCH(int, mode);
    QFETCH(bool, thinking);
    QFETCH(bool, pending);
    QFETCH(int, curPly);
    QFETCH(bool, humanIsCho);
    QFETCH(QString, clocks);
    PlayingAt(curPly, 1, humanIsCho);
    window->Game.Mode = mode;
    window->Game.ChoClock = 100;
    window->Game.HanClock = 200;
    window->Engine.Thinking = thinking;
    window->Engine.PassPending = pending;
    window->miCmdPassClick();
    const QStringList sent = SentCommands(*window);
    // The first two commands joined, empty when nothing was sent.
    QCOMPARE(sent.mid(0, 2).join(' '), clocks);
    QCOMPARE(sent.contains("usermove @@@@"), !clocks.isEmpty());
    QCOMPARE(window->Engine.PassPending, pending || !clocks.isEmpty());
    QVERIFY(!sent.contains("go"));
    // The pending flag is cleared so the next row starts without a pass in flight.
    window->Engine.PassPending = false;
}

void TestGameCommands::lowMaterialPassAsks_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    // Only janggi and janggimodern ask before a pass when the human's score is below the engine's,
    // with No as the default. From the start position, per these rows, the Cho side is behind and
    // the Han side is not.
    QTest::newRow("janggi, Cho behind, No") << "janggi" << true << true << int(QMessageBox::No) << false;
    QTest::newRow("janggimodern, Cho behind, Yes") << "janggimodern" << true << true << int(QMessageBox::Yes) << true;
    QTest::newRow("janggi, Han ahead") << "janggi" << false << false << int(QMessageBox::No) << true;
    QTest::newRow("janggicasual never asks") << "janggicasual" << true << false << int(QMessageBox::No) << true;
    QTest::newRow("janggitraditional never asks") << "janggitraditional" << true << false << int(QMessageBox::No) << true;
}

void TestGameCommands::lowMaterialPassAsks()
{
    QFETCH(QString, variant);
    QFETCH(bool, humanIsCho);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QVERIFY(StartEngineGame(*window, variant));
    PlayingAt(humanIsCho ? 0 : 1, humanIsCho ? 0 : 1, humanIsCho);
    window->Game.Variant = variant;
    TQuestionAnswer question{QMessageBox::StandardButton(answer)};
    window->miCmdPassClick();
    QCOMPARE(question.asked, asked);
    if (asked) {
        QCOMPARE(question.caption, QString("Tabok Janggi"));
        QCOMPARE(question.text, QString("Your score is less than opponent's score. pass anyway?"));
        QCOMPARE(question.defaultButton, QMessageBox::No);
    }
    QCOMPARE(SentCommands(*window).contains("usermove @@@@"), sent);
    QCOMPARE(window->Engine.PassPending, sent);
    // A modal dialog left open would block the next test.
    if (QApplication::activeModalWidget())
        QApplication::activeModalWidget()->close();
    window->Engine.PassPending = false;
}

void TestGameCommands::moveNowOnlyWhileTheEngineThinks()
{
    PlayingAt(1, 1, true);
    window->miCmdMoveNowClick();
    QVERIFY(SentCommands(*window).isEmpty());
    window->Engine.Thinking = true;
    window->Game.Mode = gmAnalysis;
    window->miCmdMoveNowClick();
    QVERIFY(SentCommands(*window).isEmpty());
    window->Game.Mode = gmPlaying;
    window->miCmdMoveNowClick();
    QCOMPARE(SentCommands(*window), QStringList{"?"});
    QCOMPARE(window->Game.Mode, int32_t(gmPlaying));
}

void TestGameCommands::switchPlayersGivesTheTurnToTheEngine_data()
{
    QTest::addColumn<int>("curPly");
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<bool>("autoRotate");
    QTest::addColumn<bool>("switched");
    // Players switch only in play with the human to move at the latest ply. The switch makes the
    // engine think and sends "go", and the board turns only with AutoRotate.
    QTest::newRow("human to move, rotating") << 2 << true << true << true;
    QTest::newRow("human Han to move, not rotating") << 3 << false << false << true;
    QTest::newRow("engine to move") << 3 << true << true << false;
    QTest::newRow("earlier ply on show") << 2 << true << true << false;
}

void TestGameCommands::switchPlayersGivesTheTurnToTheEngine()
{
    QFETCH(int, curPly);
    QFETCH(bool, humanIsCho);
    QFETCH(bool, autoRotate);
    QFETCH(bool, switched);
    // This row shows ply 2 of a game that goes on to ply 4.
    const bool earlier = QByteArray(QTest::currentDataTag()) == "earlier ply on show";
    PlayingAt(curPly, earlier ? curPly + 2 : curPly, humanIsCho);
    window->Settings.AutoRotate = autoRotate;
    window->miSwitchPlayersClick();
    QCOMPARE(window->Game.HumanIsCho, switched ? !humanIsCho : humanIsCho);
    QCOMPARE(window->Game.BoardUpright, !(switched && autoRotate));
    QCOMPARE(SentCommands(*window), switched ? QStringList{"go"} : QStringList{});
    QCOMPARE(window->Engine.Thinking, switched);
}

void TestGameCommands::resetGameAsksAndRestarts_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reset");
    QTest::newRow("Yes resets") << int(QMessageBox::Yes) << true;
    QTest::newRow("No keeps the game") << int(QMessageBox::No) << false;
}

void TestGameCommands::resetGameAsksAndRestarts()
{
    QFETCH(int, answer);
    QFETCH(bool, reset);
    // A game in play with a 10-minute timer, an upside-down board and the puzzle as its start
    // position. A reset must keep the orientation and restart from the puzzle.
    PlayingAt(4, 4, false);
    window->Game.BoardUpright = false;
    window->Game.TimerMinutes = 10;
    window->Game.ChoClock = 1234;
    window->Game.StartFEN = kPuzzleFEN;
    const int32_t ping = window->Engine.PingNo;
    TQuestionAnswer question{QMessageBox::StandardButton(answer)};
    window->miResetGameClick();
    QVERIFY(question.asked);
    QCOMPARE(question.caption, QString("Tabok Janggi"));
    QCOMPARE(question.text, QString("Do you really want to reset this game?"));
    QCOMPARE(question.defaultButton, QMessageBox::No);
    // 60000 is the 10 minutes of TimerMinutes in hundredths.
    QCOMPARE(window->Game.ChoClock, reset ? 60000 : 1234);
    QCOMPARE(window->Game.BoardUpright, false);
    QCOMPARE(window->Engine.ForceMode, false);
    if (!reset) {
        QCOMPARE(window->Game.Mode, int32_t(gmPlaying));
        QVERIFY(SentCommands(*window).isEmpty());
        return;
    }
    QCOMPARE(window->Game.HanClock, 60000);
    // The new-game commands use the ping number from before the reset.
    QCOMPARE(SentCommands(*window), NewGameCommands(*window, kPuzzleFEN, ping));
    QCOMPARE(window->Game.Mode, int32_t(gmSetup));
    QCOMPARE(window->Game.HumanIsCho, true);
    QCOMPARE(window->Game.Boards[window->Game.CurPly], BoardOf(kPuzzleFEN));
    QCOMPARE(window->ui->laGameIndex->text(),
             QStringLiteral("%1/%2").arg(window->Game.CurPly).arg(window->Game.LastPly));
}

void TestGameCommands::resetOfHanFirstGameKeepsForceMode()
{
    // A reset goes back to ply 1 of a Han-first game and keeps the engine in force mode, since Han
    // is to move at the start.
    PlayingAt(5, 5, false);
    window->Game.FirstPly = 1;
    window->Game.StartFEN = kHanFirstFEN;
    TQuestionAnswer question(QMessageBox::Yes);
    window->miResetGameClick();
    QVERIFY(question.asked);
    QVERIFY(window->Engine.ForceMode);
    QCOMPARE(window->Game.FirstPly, 1);
    QCOMPARE(window->Game.CurPly, 1);
    QCOMPARE(window->Game.LastPly, 1);
    QCOMPARE(window->ui->laGameIndex->text(), QString("1/1"));
    QCOMPARE(window->Game.Boards[1], BoardOf(kHanFirstFEN));
}

void TestGameCommands::newGameFromChooser()
{
    TAnsweringChooser chooser;
    fmSelectSetup = &chooser;
    // The Han tab makes the human Han and turns the board. TimerIndex 0 gives 5 minutes (30000
    // hundredths), MemoryIndex 1 gives 128 MB and VariantIndex 1 gives janggitraditional. The
    // chooser's depth 7 replaces the window's 13.
    chooser.Tab = TfmSelectSetup::tabHan;
    chooser.Cell = 15;
    chooser.Chosen.VariantIndex = 1;
    chooser.Chosen.TimerIndex = 0;
    chooser.Chosen.MemoryIndex = 1;
    chooser.Chosen.Cores = 1;
    chooser.Chosen.SearchDepth = 7;
    window->Settings.SearchDepth = 13;
    window->Game.Mode = gmGameOver;
    const int32_t ping = window->Engine.PingNo;
    window->miSetupClick();
    fmSelectSetup = nullptr;
    QCOMPARE(SentCommands(*window), NewGameCommands(*window, TfmSelectSetup::StartFENs().at(15), ping));
    QCOMPARE(window->Game.Mode, int32_t(gmSetup));
    QCOMPARE(window->Game.HumanIsCho, false);
    QCOMPARE(window->Game.BoardUpright, false);
    QCOMPARE(window->Game.TimerMinutes, 5);
    QCOMPARE(window->Game.ChoClock, 30000);
    QCOMPARE(window->Game.HanClock, 30000);
    QCOMPARE(window->Game.StartFEN, TfmSelectSetup::StartFENs().at(15));
    QCOMPARE(window->Game.Boards[window->Game.CurPly], BoardOf(TfmSelectSetup::StartFENs().at(15)));
    QCOMPARE(window->Game.Variant, QString("janggitraditional"));
    QCOMPARE(window->ui->pnVariant->text(), RuleText(1));
    QCOMPARE(window->Engine.MemoryMB, 128);
    QCOMPARE(window->Engine.Cores, 1);
    QCOMPARE(window->Engine.SearchDepth, 7);
    // No "exit" is sent, because the engine was not analysing, unlike in newGameLeavesAnalysis.
    QVERIFY(!SentCommands(*window).contains("exit"));
}

void TestGameCommands::newGameCancelledChangesNothing()
{
    TAnsweringChooser chooser;
    fmSelectSetup = &chooser;
    // A rejected chooser leaves the mode, clocks and board as they were, and sends nothing.
    chooser.Answer = QDialog::Rejected;
    chooser.Tab = TfmSelectSetup::tabBakbo;
    chooser.Cell = 1;
    window->Game.Mode = gmAnalysis;
    window->Game.ChoClock = 777;
    window->miSetupClick();
    fmSelectSetup = nullptr;
    QCOMPARE(window->Game.Mode, int32_t(gmAnalysis));
    QCOMPARE(window->Game.ChoClock, 777);
    QCOMPARE(window->Game.Boards[0], BoardOf(kStartFEN));
    QVERIFY(SentCommands(*window).isEmpty());
}

void TestGameCommands::newGameLeavesAnalysis()
{
    TSentRecorder sent(*window);
    window->Game.Mode = gmSetup;
    window->miAnalyzeClick();
    window->ui->mLogAnal->setPlainText("12 0.35 h2e2");
    window->ui->mLogAnal->show();
    TAnsweringChooser chooser;
    fmSelectSetup = &chooser;
    chooser.Tab = TfmSelectSetup::tabBakbo;
    chooser.Cell = 1;
    window->miSetupClick();
    fmSelectSetup = nullptr;
    // The new game first takes the engine out of analysis, then clears and hides the analysis log.
    QCOMPARE(sent.Commands.mid(0, 2), (QStringList{"analyze", "exit"}));
    QVERIFY(window->ui->mLogAnal->toPlainText().isEmpty());
    QVERIFY(window->ui->mLogAnal->isHidden());
    QCOMPARE(window->Game.HumanIsCho, true);
    QCOMPARE(window->Game.BoardUpright, true);
}

void TestGameCommands::editSetupWithHanFirst()
{
    TAnsweringEditor editor;
    fmMakeSetup = &editor;
    // The edit loads a Han-to-move position and rotates the editor's board. The window must take
    // both and begin the game at ply 1.
    editor.Edit = [](TfmMakeSetup &shown) {
        shown.LoadPosition(BoardOf(kHanFirstFEN), sideHan);
        shown.findChild<QPushButton *>("bnRotate")->click();
    };
    const TSettings settings = window->Settings;
    // TimerIndex 3 gives the 20 minutes checked below. The old settings are put back after the
    // command.
    window->Settings.TimerIndex = 3;
    window->Game.BoardUpright = true;
    window->Game.CurPly = 0;
    window->Game.Boards[0] = BoardOf(kPuzzleFEN);
    window->miEditSetupClick();
    window->Settings = settings;
    fmMakeSetup = nullptr;
    QVERIFY(editor.UprightWhenShown);
    QCOMPARE(editor.FENWhenShown, QString(kPuzzleFEN));
    QCOMPARE(window->Game.HumanIsCho, true);
    QCOMPARE(window->Game.BoardUpright, false);
    QVERIFY(window->Engine.ForceMode);
    QCOMPARE(window->Game.FirstPly, 1);
    QCOMPARE(window->Game.CurPly, 1);
    QCOMPARE(window->Game.LastPly, 1);
    QCOMPARE(window->ui->laGameIndex->text(), QString("1/1"));
    QCOMPARE(window->Game.Boards[1], BoardOf(kHanFirstFEN));
    QCOMPARE(window->Game.StartFEN, QString(kHanFirstFEN));
    QCOMPARE(window->Game.ChoClock, 20 * 6000);
}

void TestGameCommands::editSetupShowsTheReplayedPosition()
{
    TAnsweringEditor editor;
    fmMakeSetup = &editor;
    editor.Answer = QDialog::Rejected;
    window->Game.Mode = gmReplay;
    // In replay the editor shows the replayed board at CurIndex. CurIndex 3 is odd, so the FEN
    // carries " b " for Han to move.
    window->Pgn.CurIndex = 3;
    window->Pgn.Boards[3] = BoardOf(kPuzzleFEN);
    window->miEditSetupClick();
    fmMakeSetup = nullptr;
    QCOMPARE(editor.FENWhenShown, QString(kPuzzleFEN).replace(" w ", " b "));
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
}

void TestGameCommands::dialogsNotBuiltMeanNothingHappens()
{
    // With none of the three dialogs built, each command does nothing, even in analysis.
    QVERIFY(!fmSelectSetup && !fmMakeSetup && !fmEvalGraph);
    window->Game.Mode = gmAnalysis;
    window->miSetupClick();
    window->miEditSetupClick();
    window->miEvalGraphClick();
    window->miAboutClick();
    QCOMPARE(window->Game.Mode, int32_t(gmAnalysis));
    QVERIFY(SentCommands(*window).isEmpty());
}

void TestGameCommands::setPositionFromFEN_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a puzzle") << QString(kPuzzleFEN) << true;
    // Only the board on show (ply 2) is replaced, and the FEN's side to move is ignored. A
    // malformed or empty FEN leaves the board as it was, and ply 0 is never touched.
    QTest::newRow("Han to move, side ignored") << QString(kHanFirstFEN) << true;
    QTest::newRow("not a position") << "rhea1aehr/9 w" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGameCommands::setPositionFromFEN()
{
    QFETCH(QString, fen);
    QFETCH(bool, taken);
    window->Game.CurPly = window->Game.LastPly = 2;
    window->Game.Boards[2] = BoardOf(kStartFEN);
    window->SetPositionFromFEN(fen);
    QCOMPARE(window->Game.Boards[2], taken ? BoardOf(fen) : BoardOf(kStartFEN));
    QCOMPARE(window->Game.Boards[0], BoardOf(kStartFEN));
}

void TestGameCommands::rotateTurnsTheBoard()
{
    PlayingAt(2, 2, true);
    // Rotating only flips the board's orientation. It sends nothing and keeps the mode.
    window->miRotate180Click();
    QCOMPARE(window->Game.BoardUpright, false);
    window->miRotate180Click();
    QCOMPARE(window->Game.BoardUpright, true);
    QVERIFY(SentCommands(*window).isEmpty());
    QCOMPARE(window->Game.Mode, int32_t(gmPlaying));
}

void TestGameCommands::evalGraphIsPlacedNextToTheWindowOnce()
{
    TfmEvalGraph graph;
    fmEvalGraph = &graph;
    // The first click places the graph next to the window and records the window's position. After
    // the user moves the graph, a second click leaves it where it is.
    window->setGeometry(100, 80, 700, 500);
    window->miEvalGraphClick();
    QVERIFY(graph.isVisible());
    const QString misplaced = testing::GraphPlacedNextTo(*window, graph);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    QCOMPARE(window->GraphLastTop, window->y());
    QCOMPARE(window->GraphLastLeft, window->x());
    graph.move(10, 10);
    window->miEvalGraphClick();
    QCOMPARE(graph.pos(), QPoint(10, 10));
    fmEvalGraph = nullptr;
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestGameCommands)
#include "tst_gamecommands.moc"
