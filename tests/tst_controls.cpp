// The main window's commands, panels and status texts in each game mode.
#include "main/utranslations.h"
#include "startuptesting.h"

#include <QTranslator>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
// The game commands in the order of the flag strings below, each with its
// button twin where it has one.
const std::pair<const char *, const char *> kCommands[] = {
    {"miBeginGame", "bnBeginGame"}, {"miAnalyze", nullptr},         {"miCmdPass", "bnCmdPass"},
    {"miPrevMove", "bnPrevMove"},   {"miNextMove", "bnNextMove"},   {"miBackHere", "bnBackHere"},
    {"miResetGame", "bnResetGame"}, {"miSwitchPlayers", "bnSwitchPlayers"},
    {"miCmdMoveNow", "bnCmdMoveNow"}, {"miSavePGN", nullptr},       {"miLoadPGN", nullptr},
};

// Reads the colour the widget's own palette gives for the Window role; the panel tests compare it
// with the application palette's Window colour to tell a marked panel from a plain one.
QColor Background(const QWidget *widget) { return widget->palette().color(QPalette::Window); }
// Reads the WindowText role, which statusAndPanels uses to check that only the clock label of the
// side to move turns white.
QColor TextColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }
}  // namespace

// All test functions but moveCounterReadsWhole share one window, built once in initTestCase; init
// puts it back into a fresh set-up state before each function, so no test may rely on what an
// earlier one left behind.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before every test function and resets settings, game state, boards and the shown
    // controls.
    void init();

    void commandsFollowTheMode_data();
    void commandsFollowTheMode();
    void newGameAndEditSetupStayEnabled();
    void unknownModeChangesNothing();
    void clockTimerIsNotRestarted();
    void statusAndPanels_data();
    void statusAndPanels();
    void gameOverAndReplayKeepTheirStatus_data();
    void gameOverAndReplayKeepTheirStatus();
    void clockTexts_data();
    void clockTexts();
    void materialTexts_data();
    void materialTexts();
    void scoresAreThoseOfTheLatestPosition();
    void playerNames();
    void resetGameState_data();
    void resetGameState();
    void longEngineLineDoesNotWidenTheWindow();
    void moveCounterReadsWhole_data();
    void moveCounterReadsWhole();
    void windowIsNeverMaximised();

private:
    // Looks a child control up by object name. qFatal aborts the whole run instead of failing one
    // test, so a renamed control stops everything and prints the missing name.
    template <typename T>
    T *Find(const char *name) const
    {
        T *child = window->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QString EnabledFlags() const;
    QString StatusText() const { return window->StatusPanel0->text(); }
    // A failing QVERIFY here only returns from this helper; the calling test carries on, with the
    // failure already recorded.
    void SetPosition(const char *fen, int32_t ply);
    static void ExpectSideBySide(const TfmMain &form, const char *panelName, const QList<const char *> &row);

    // Removed with its contents when the fixture is destroyed, after cleanupTestCase has already
    // dropped the window and cleared the program folder setting.
    QTemporaryDir programFolder;
    // Owned here so cleanupTestCase can destroy the window at a chosen point, before the program
    // folder is reset.
    std::unique_ptr<TfmMain> window;
};

void TestControls::initTestCase()
{
    // The folder is prepared and made the program folder before the window is constructed, since
    // the window is built on the next lines with this folder already set.
    QVERIFY(testing::MakeFolderWithoutEngine(programFolder.path()));
    TfmMain::SetProgramFolder(programFolder.path());
    window = std::make_unique<TfmMain>();
}

void TestControls::cleanupTestCase()
{
    // The window goes first, while the program folder setting still points at the temporary
    // folder.
    window.reset();
    TfmMain::SetProgramFolder(QString());
}

void TestControls::init()
{
    // Default settings are restored first, because ResetGameState reads them, for example the
    // timer index for the clocks.
    window->Settings = TSettings();
    // Passing true also turns the board upright, so a rotation left by an earlier test does not
    // carry over.
    window->ResetGameState(true);
    window->Game.Boards = {};
    // Both refreshes are needed: UpdateGameInfo repaints status, panels and clocks, and
    // UpdateControls sets which commands are enabled. unknownModeChangesNothing compares against
    // exactly this state.
    window->UpdateGameInfo();
    window->UpdateControls();
}

// One character per command of kCommands ("1" enabled), then whether the
// replay panel shows and whether the clock timer runs.
QString TestControls::EnabledFlags() const
{
    QString flags;
    for (const auto &[item, button] : kCommands) {
        const bool enabled = Find<QAction>(item)->isEnabled();
        // A button that disagrees with its menu item returns a message instead of flags, so the
        // QCOMPARE in the caller prints the mismatch by name.
        if (button && Find<QPushButton>(button)->isEnabled() != enabled)
            return QStringLiteral("%1 differs from %2").arg(QLatin1String(button), QLatin1String(item));
        flags += enabled ? QLatin1Char('1') : QLatin1Char('0');
    }
    // The space splits the eleven command flags from the two state flags, as in the data rows.
    flags += QLatin1Char(' ');
    // isHidden is used rather than isVisible because the shared window is normally not shown;
    // isVisible would then be false for every panel, while isHidden reports only an explicit hide.
    flags += Find<QWidget>("pnReplay")->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    flags += window->timerGame->isActive() ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

void TestControls::SetPosition(const char *fen, int32_t ply)
{
    TFEN parsed;
    QVERIFY(ParseFEN(QLatin1String(fen), parsed));
    // Only the board at this ply is replaced; boards at other plies keep what they had.
    window->Game.Boards[ply] = parsed.Board;
    // CurPly and LastPly both move to this ply, so the latest call decides which ply is on show.
    window->Game.LastPly = window->Game.CurPly = ply;
}

void TestControls::commandsFollowTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("thinking");
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<int>("firstPly");
    QTest::addColumn<int>("curPly");
    QTest::addColumn<int>("lastPly");
    // Begin, Analysis, Pass, Prev, Next, Back Here, Reset, Switch, Move Now,
    // Save PGN, Load PGN; then replay panel and clock timer.
    QTest::addColumn<QString>("flags");

    // Set-up at ply 0: Begin, Analysis and Load PGN are enabled, the replay panel is hidden and
    // the clock stands still.
    QTest::newRow("set-up") << int(gmSetup) << false << true << 0 << 0 << 0 << "11000000001 00";
    // While the engine thinks in play, only Move Now, Save PGN and Load PGN are left enabled.
    QTest::newRow("playing, engine thinks") << int(gmPlaying) << true << true << 0 << 4 << 4 << "00000000111 01";
    // At the latest ply Next and Back Here are off, since there is nothing after CurPly. Pass,
    // Prev, Reset and Switch are on.
    QTest::newRow("playing, latest ply on show") << int(gmPlaying) << false << true << 0 << 4 << 4 << "00110011011 01";
    // Prev turns off as well, because CurPly equals FirstPly.
    QTest::newRow("playing, first ply on show") << int(gmPlaying) << false << true << 0 << 0 << 0 << "00100011011 01";
    // Prev stays off at ply 1 because the test is CurPly against FirstPly, not against zero.
    QTest::newRow("playing from a later first ply") << int(gmPlaying) << false << false << 1 << 1 << 1
                                                    << "00100011011 01";
    // At an earlier ply Pass and Switch turn off and Next and Back Here turn on. Here ply 2 is
    // Cho's move and the human plays Cho.
    QTest::newRow("playing, earlier ply, human Cho to move") << int(gmPlaying) << false << true << 0 << 2 << 4
                                                             << "00011110011 01";
    // Ply 3 is Han's move, which is the engine's side here, so Back Here is the one flag that
    // differs from the row above.
    QTest::newRow("playing, earlier ply, engine to move") << int(gmPlaying) << false << true << 0 << 3 << 4
                                                          << "00011010011 01";
    // With the human on Han, the same ply 3 enables Back Here again, so the check goes by whose
    // side is to move at CurPly.
    QTest::newRow("playing, earlier ply, human Han to move") << int(gmPlaying) << false << false << 0 << 3 << 4
                                                             << "00011110011 01";
    // After the game only Save PGN and Load PGN remain, and the clock timer stops.
    QTest::newRow("game over") << int(gmGameOver) << false << true << 0 << 6 << 6 << "00000000011 00";
    // In replay only Load PGN is on, the replay panel shows, and the clock does not run.
    QTest::newRow("replay") << int(gmReplay) << false << true << 0 << 0 << 0 << "00000000001 10";
    // Analysis keeps Pass and Prev usable while thinking, but Move Now stays off, unlike play.
    QTest::newRow("analysis, latest ply") << int(gmAnalysis) << true << true << 0 << 2 << 2 << "00110000011 01";
    // Ply 1 is Han's move against a human Cho, yet Back Here is enabled: analysis does not check
    // whose turn it is.
    QTest::newRow("analysis, earlier ply, no side test") << int(gmAnalysis) << true << true << 0 << 1 << 3
                                                         << "00111100011 01";
}

void TestControls::commandsFollowTheMode()
{
    QFETCH(int, mode);
    QFETCH(bool, thinking);
    QFETCH(bool, humanIsCho);
    QFETCH(int, firstPly);
    QFETCH(int, curPly);
    QFETCH(int, lastPly);
    QFETCH(QString, flags);
    window->Game.Mode = mode;
    window->Engine.Thinking = thinking;
    window->Game.HumanIsCho = humanIsCho;
    window->Game.FirstPly = firstPly;
    window->Game.CurPly = curPly;
    window->Game.LastPly = lastPly;
    // Only plain fields are set before this call; the board contents play no part in which
    // commands are enabled.
    window->UpdateControls();
    QCOMPARE(EnabledFlags(), flags);
}

void TestControls::newGameAndEditSetupStayEnabled()
{
    // Goes through every mode value from gmSetup to gmAnalysis inclusive, counting on these
    // constants being consecutive integers.
    for (int mode = gmSetup; mode <= gmAnalysis; ++mode) {
        window->Game.Mode = mode;
        window->UpdateControls();
        for (const char *name : {"miSetup", "miEditSetup", "miSettings", "miQuit", "miRotate180", "miEvalGraph", "miAbout"})
            QVERIFY2(Find<QAction>(name)->isEnabled(), name);
        QVERIFY(Find<QPushButton>("bnSetup")->isEnabled());
        QVERIFY(Find<QPushButton>("bnEditSetup")->isEnabled());
    }
}

void TestControls::unknownModeChangesNothing()
{
    const QString before = EnabledFlags();
    // 7 matches none of the mode constants. UpdateControls must then leave every command as init
    // set it, even with plies changed.
    window->Game.Mode = 7;
    window->Game.CurPly = window->Game.LastPly = 3;
    window->UpdateControls();
    QCOMPARE(EnabledFlags(), before);
    window->UpdateGameInfo();
    // In an unknown mode neither player's panel is marked, so both keep the same background.
    QCOMPARE(Background(Find<QWidget>("pnCho")), Background(Find<QWidget>("pnHan")));
}

void TestControls::clockTimerIsNotRestarted()
{
    window->Game.Mode = gmPlaying;
    window->UpdateControls();
    QVERIFY(window->timerGame->isActive());
    // Once a good part of the second has passed, a restart would show as a
    // longer time left than before.
    QVERIFY(testing::WaitFor([&] { return window->timerGame->remainingTime() <= 700; }));
    // Read only after at least 300 ms of the one-second interval has gone. If UpdateControls
    // restarted the timer, the time left would jump back towards 1000 ms.
    const int left = window->timerGame->remainingTime();
    window->UpdateControls();
    QVERIFY(window->timerGame->isActive());
    QVERIFY2(window->timerGame->remainingTime() <= left, "the one-second rhythm was restarted");
    // Leaving play must stop the timer, so UpdateControls both starts and stops it as the mode
    // requires.
    window->Game.Mode = gmGameOver;
    window->UpdateControls();
    QVERIFY(!window->timerGame->isActive());
}

void TestControls::statusAndPanels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lastPly");
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("marked");  // 1 Cho's panel, 0 Han's
    QTest::addColumn<bool>("yellowRule");

    // In set-up the side to move is still marked by ply parity: even plies are Cho's. The rule
    // panel does not turn yellow.
    QTest::newRow("set-up") << int(gmSetup) << 0 << true << "Click [begin] to play" << 1 << false;
    QTest::newRow("set-up, Han to move") << int(gmSetup) << 1 << true << "Click [begin] to play" << 0 << false;
    // Ply 2 is even, so Cho is to move; with a human Cho the status names the side to move.
    QTest::newRow("human Cho to move") << int(gmPlaying) << 2 << true << "Cho to move" << 1 << true;
    // Ply 3 goes to Han, the engine's side here, so the status reads as thinking even though
    // Engine.Thinking is not set.
    QTest::newRow("engine Han thinks") << int(gmPlaying) << 3 << true << "Han is thinking ..." << 0 << true;
    QTest::newRow("engine Cho thinks") << int(gmPlaying) << 0 << false << "Cho is thinking ..." << 1 << true;
    QTest::newRow("human Han to move") << int(gmPlaying) << 1 << false << "Han to move" << 0 << true;
    QTest::newRow("analysis, Cho") << int(gmAnalysis) << 4 << true << "Cho to move" << 1 << true;
    QTest::newRow("analysis, Han") << int(gmAnalysis) << 5 << false << "Han to move" << 0 << true;
}

void TestControls::statusAndPanels()
{
    QFETCH(int, mode);
    QFETCH(int, lastPly);
    QFETCH(bool, humanIsCho);
    QFETCH(QString, status);
    QFETCH(int, marked);
    QFETCH(bool, yellowRule);
    // Another text is set first so that each row proves UpdateGameInfo replaces the status in
    // these modes. gameOverAndReplayKeepTheirStatus checks the opposite.
    window->SetStatus(0, QStringLiteral("Engine not connected"));
    window->Game.Mode = mode;
    window->Game.LastPly = window->Game.CurPly = lastPly;
    window->Game.HumanIsCho = humanIsCho;
    window->UpdateGameInfo();

    QCOMPARE(StatusText(), status);
    const QColor plain = QApplication::palette().color(QPalette::Window);
    auto *cho = Find<QWidget>("pnCho");
    auto *han = Find<QWidget>("pnHan");
    // Cho's panel is marked blue and Han's red; the unmarked panel falls back to the application's
    // plain Window colour.
    QCOMPARE(Background(cho), marked == 1 ? QColor(0, 0, 255) : plain);
    QCOMPARE(Background(han), marked == 0 ? QColor(255, 0, 0) : plain);
    // The clock of the marked side reads white, and the other clock keeps the normal text colour.
    QCOMPARE(TextColour(Find<QLabel>(marked == 1 ? "laChoClock" : "laHanClock")), QColor(Qt::white));
    QCOMPARE(TextColour(Find<QLabel>(marked == 1 ? "laHanClock" : "laChoClock")),
             QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(Background(Find<QWidget>("pnVariant")), yellowRule ? QColor(255, 255, 0) : plain);
}

void TestControls::gameOverAndReplayKeepTheirStatus_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("status");
    QTest::newRow("game over") << int(gmGameOver) << "Game Over";
    QTest::newRow("replay") << int(gmReplay) << "Tabok PGN replay mode";
}

void TestControls::gameOverAndReplayKeepTheirStatus()
{
    QFETCH(int, mode);
    QFETCH(QString, status);
    window->Game.Mode = gmPlaying;
    // A playing state is shown first so that both marks and the yellow rule panel are set. The
    // mode switch must then clear them.
    window->UpdateGameInfo();
    window->Game.Mode = mode;
    // The status is set by hand, as the mode change would set it, and UpdateGameInfo has to leave
    // it alone.
    window->SetStatus(0, status);
    window->UpdateGameInfo();
    QCOMPARE(StatusText(), status);
    const QColor plain = QApplication::palette().color(QPalette::Window);
    QCOMPARE(Background(Find<QWidget>("pnCho")), plain);
    QCOMPARE(Background(Find<QWidget>("pnHan")), plain);
    QCOMPARE(Background(Find<QWidget>("pnVariant")), plain);
}

void TestControls::clockTexts_data()
{
    QTest::addColumn<int>("centiseconds");
    QTest::addColumn<QString>("text");
    // The clock is kept in centiseconds, so 90000 is 900 seconds, which shows as 15:00.
    QTest::newRow("fifteen minutes") << 90000 << "15:00";
    QTest::newRow("one minute") << 6000 << "1:00";
    QTest::newRow("a twentieth of a second") << 5 << "0:00";
    // 54500 cs is 545 s, 9 minutes and 5 seconds, with the seconds padded to two digits.
    QTest::newRow("nine minutes five seconds") << 54500 << "9:05";
    // 35999 cs is 359.99 s; the fraction is dropped, giving 5:59 rather than rounding up to 6:00.
    QTest::newRow("just under six minutes") << 35999 << "5:59";
    // 4000 s shows as 66:40; minutes are not carried over into hours.
    QTest::newRow("an hour and more") << 400000 << "66:40";
    // -50 cs truncates to 0 seconds and shows as 0:00, with no sign.
    QTest::newRow("half a second below zero") << -50 << "0:00";
    // -61 s divides into -1 minute and -1 second, and each part keeps its sign in the text.
    QTest::newRow("61 seconds below zero") << -6100 << "-1:-01";
}

void TestControls::clockTexts()
{
    QFETCH(int, centiseconds);
    QFETCH(QString, text);
    window->Game.ChoClock = centiseconds;
    // Han's clock stays fixed at one minute to show that the two labels are formatted separately.
    window->Game.HanClock = 6000;
    window->UpdateGameInfo();
    QCOMPARE(Find<QLabel>("laChoClock")->text(), text);
    QCOMPARE(Find<QLabel>("laHanClock")->text(), QStringLiteral("1:00"));
}

void TestControls::materialTexts_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("cho");
    QTest::addColumn<QString>("han");
    // Han's figure is 1.5 higher in every row where the pieces match, and generals alone give 0
    // against 1.5.
    QTest::newRow("start position") << kStartFEN << "72" << "73.5";
    QTest::newRow("generals only") << "4k4/9/9/9/9/9/9/9/4K4/9 w 0 1" << "0" << "1.5";
    // Cho has only its general and a chariot, so 13 is the chariot's value.
    QTest::newRow("chariot against cannon and soldier") << "4k4/9/4c4/8p/9/9/9/9/4K4/R8 w 0 1" << "13" << "10.5";
    QTest::newRow("every kind once a side") << "rheak4/9/1c7/p8/9/9/P8/1C7/9/RHEAK4 w 0 1" << "33" << "34.5";
}

void TestControls::materialTexts()
{
    QFETCH(QString, fen);
    QFETCH(QString, cho);
    QFETCH(QString, han);
    TFEN parsed;
    QVERIFY(ParseFEN(fen, parsed));
    // Only ply 0 is set; init left LastPly at 0, so this board is the latest position.
    window->Game.Boards[0] = parsed.Board;
    window->UpdateGameInfo();
    QCOMPARE(Find<QLabel>("laChoScore")->text(), cho);
    QCOMPARE(Find<QLabel>("laHanScore")->text(), han);
}

void TestControls::scoresAreThoseOfTheLatestPosition()
{
    SetPosition(kStartFEN, 0);
    // The generals-only board at ply 2 becomes the latest; the start position stays at ply 0.
    SetPosition("4k4/9/9/9/9/9/9/9/4K4/9 w 0 1", 2);
    // The start position is on show, yet the scores must come from ply 2, the latest board.
    window->Game.CurPly = 0;
    window->Game.Mode = gmPlaying;
    window->UpdateGameInfo();
    QCOMPARE(Find<QLabel>("laChoScore")->text(), QStringLiteral("0"));
    QCOMPARE(Find<QLabel>("laHanScore")->text(), QStringLiteral("1.5"));
}

void TestControls::playerNames()
{
    window->Settings.PlayerName = QStringLiteral("Kim");
    window->UpdateGameInfo();
    QCOMPARE(Find<QLabel>("laChoPlayer")->text(), QStringLiteral("Kim"));
    // The engine's label shows this name even before Engine.Name is set.
    QCOMPARE(Find<QLabel>("laHanPlayer")->text(), QStringLiteral("Fairy-Stockfish"));
    // A longer engine name still shows as just "Fairy-Stockfish" below, so the label is not the
    // full Engine.Name.
    window->Engine.Name = QStringLiteral("Fairy-Stockfish 14 LB");
    window->Game.HumanIsCho = false;
    // Switching sides swaps the two labels: the human name follows HumanIsCho.
    window->UpdateGameInfo();
    QCOMPARE(Find<QLabel>("laChoPlayer")->text(), QStringLiteral("Fairy-Stockfish"));
    QCOMPARE(Find<QLabel>("laHanPlayer")->text(), QStringLiteral("Kim"));
}

void TestControls::resetGameState_data()
{
    QTest::addColumn<bool>("setUpright");
    QTest::addColumn<int>("timerIndex");
    QTest::addColumn<int>("clock");
    // Timer index 2 gives 90000 cs, 15 minutes, and index 5 gives 180000 cs, 30 minutes, on both
    // clocks.
    QTest::newRow("keeps a turned board") << false << 2 << 90000;
    QTest::newRow("turns the board upright") << true << 5 << 180000;
}

void TestControls::resetGameState()
{
    QFETCH(bool, setUpright);
    QFETCH(int, timerIndex);
    QFETCH(int, clock);
    TGame &game = window->Game;
    // Every field is moved away from its reset value first, so each check below shows the reset
    // really touched it.
    game.Mode = gmAnalysis;
    game.HumanIsCho = false;
    game.BoardUpright = false;
    game.TimerMinutes = 7;
    game.FirstPly = 1;
    game.CurPly = 3;
    game.LastPly = 5;
    game.PvMove = QStringLiteral("h2e2");
    game.Moves[1] = QStringLiteral("a3a4");
    window->Engine.Thinking = window->Engine.PassPending = window->Engine.ForceMode = true;
    window->Engine.ThinkRes.Depth = 12;
    window->LiftedPiece = pcChoHorse;
    window->Highlights = QStringList{QStringLiteral("c2")};
    window->Settings.TimerIndex = timerIndex;
    Find<QTabWidget>("pcLog")->setCurrentIndex(1);

    // The clocks are reset from Settings.TimerIndex; game.TimerMinutes stays 7, as checked below.
    window->ResetGameState(setUpright);

    QCOMPARE(game.Mode, int32_t(gmSetup));
    QVERIFY(game.HumanIsCho);
    QCOMPARE(game.BoardUpright, setUpright);
    QCOMPARE(game.ChoClock, clock);
    QCOMPARE(game.HanClock, clock);
    QCOMPARE(game.TimerMinutes, 7);
    QCOMPARE(game.FirstPly + game.CurPly + game.LastPly, 0);
    QVERIFY(game.PvMove.isEmpty());
    // Recorded moves stay in place; only the ply counters go back to zero.
    QCOMPARE(game.Moves[1], QStringLiteral("a3a4"));
    QVERIFY(!window->Engine.Thinking && !window->Engine.PassPending && !window->Engine.ForceMode);
    QCOMPARE(window->Engine.ThinkRes.Depth, 0);
    QCOMPARE(window->LiftedPiece, 0);
    QVERIFY(window->Highlights.isEmpty());
    // The log tabs go back to the game tab from the second tab chosen above.
    QCOMPARE(Find<QTabWidget>("pcLog")->currentWidget(), Find<QWidget>("tsGame"));
}

void TestControls::longEngineLineDoesNotWidenTheWindow()
{
    // The window must be shown so that layout really runs and a text could change its width.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const int width = window->width();
    // The 300 characters stand in for an engine line far wider than the status panel.
    window->SetStatus(1, QStringLiteral("< feature option=\"%1 -string <empty>\"").arg(QString(300, QLatin1Char('x'))));
    // Pending layout and resize events are handled before the width is read; without this a
    // widening would not show yet.
    testing::ProcessPendingEvents();
    QCOMPARE(window->width(), width);
    window->hide();
}

void TestControls::moveCounterReadsWhole_data()
{
    QTest::addColumn<QString>("language");
    // An empty language loads no translator, and the window keeps its own English texts.
    QTest::newRow("English") << "";
    QTest::newRow("Korean") << "ko";
}

// The counter between "<" and ">" reads "0/0" at start and every count up
// to "1000/1000" whole, beside arrows and a Back button that read whole too.
void TestControls::moveCounterReadsWhole()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(FindTranslationFile(testing::ProgramFolder(), language)));
        // The translator is installed only while the fresh window is built, so the window takes
        // its translated texts at construction time.
        QCoreApplication::installTranslator(&translator);
    }
    TfmMain fresh;
    // Removed at once so that later tests and windows run untranslated.
    QCoreApplication::removeTranslator(&translator);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    const auto *counter = fresh.findChild<QLabel *>("laGameIndex");
    QCOMPARE(counter->text(), QStringLiteral("0/0"));
    const auto *back = fresh.findChild<QPushButton *>("bnBackHere");
    // The Back button reads "Back" only without a translator.
    QCOMPARE(back->text() == QLatin1String("Back"), language.isEmpty());
    for (int ply : {12, 123, 1000}) {
        fresh.Game.CurPly = fresh.Game.LastPly = ply;
        fresh.ShowGameIndex();
        QCoreApplication::processEvents();
        QCOMPARE(counter->text(), QStringLiteral("%1/%1").arg(ply));
        // The label's inner width must hold the whole text in its font; a narrower label would cut
        // the count.
        QVERIFY2(counter->contentsRect().width() >= counter->fontMetrics().horizontalAdvance(counter->text()),
                 qPrintable(QStringLiteral("%1 px for %2").arg(counter->contentsRect().width()).arg(counter->text())));
    }
    // The replay counter reads a record of 1000 moves whole too.
    fresh.Game.Mode = gmReplay;
    fresh.Pgn.LastIndex = kMaxPly - 1;
    // UpdateControls in replay mode shows the replay panel before it is filled and measured.
    fresh.UpdateControls();
    fresh.ShowReplayIndex(kMaxPly);
    QCoreApplication::processEvents();
    const auto *replayCounter = fresh.findChild<QLabel *>("laIndex");
    QCOMPARE(replayCounter->text(), QStringLiteral("1000/1000"));
    QVERIFY2(replayCounter->contentsRect().width() >= replayCounter->fontMetrics().horizontalAdvance(replayCounter->text()),
             qPrintable(QStringLiteral("%1 px").arg(replayCounter->contentsRect().width())));
    ExpectSideBySide(fresh, "pnReplay", {"bnFirst", "bnPrev", "laIndex", "bnNext", "bnLast"});
    // Back in set-up the replay panel gives way to the move buttons, which are checked next.
    fresh.Game.Mode = gmSetup;
    fresh.UpdateControls();
    QCoreApplication::processEvents();
    ExpectSideBySide(fresh, "pnButtons", {"bnPrevMove", "laGameIndex", "bnNextMove", "bnBackHere"});
}

// The widgets of a row stand side by side inside their panel, none over
// another, each button wide enough for its text.
void TestControls::ExpectSideBySide(const TfmMain &form, const char *panelName, const QList<const char *> &row)
{
    // Children are found by name anywhere under the window, not only under the panel.
    const QWidget *panel = form.findChild<QWidget *>(panelName);
    for (int i = 0; i < row.size(); ++i) {
        const QWidget *widget = form.findChild<QWidget *>(row[i]);
        // geometry() is relative to the parent and rect() starts at the panel's origin, so this
        // check assumes each widget is a direct child of the panel.
        QVERIFY2(panel->rect().contains(widget->geometry()), row[i]);
        if (i > 0)
            QVERIFY2(form.findChild<QWidget *>(row[i - 1])->geometry().right() < widget->geometry().left(), row[i]);
        // Only buttons are checked for text width here; the counter labels are measured by the
        // caller.
        if (const auto *button = qobject_cast<const QPushButton *>(widget))
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()), row[i]);
    }
}

// The window's size follows the board size: it is neither resized nor maximised.
void TestControls::windowIsNeverMaximised()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QSize size = window->size();
    // Equal minimum and maximum sizes fix the window size, which is what keeps it from being
    // resized.
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    // A maximise request must not change the state or the size.
    window->showMaximized();
    testing::ProcessPendingEvents();
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
    QCOMPARE(window->size(), size);
    // A larger board makes a larger window.
    window->Settings.BoardSize = 1;
    // The size limits are set again from the new board size, so the window grows and stays fixed
    // at its new size.
    window->ApplyBoardSize();
    QVERIFY(window->width() > size.width() && window->height() > size.height());
    QCOMPARE(window->maximumSize(), window->size());
    window->Settings.BoardSize = 0;
    // Going back to board size 0 restores exactly the first size, with nothing left over from the
    // larger one.
    window->ApplyBoardSize();
    QCOMPARE(window->size(), size);
    window->hide();
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestControls)
#include "tst_controls.moc"
