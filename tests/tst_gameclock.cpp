/*
 * Checks the main window's game clock, its command line, its Korean language switch and the
 * auto-run that plays engine games over every setup and depth, all against a real engine process.
 * One window is built in initTestCase and shared by every test. Before each test, init waits out
 * the engine's pending replies, resets the game to set-up mode and builds a fresh chooser,
 * published through fmSelectSetup. After each test, cleanup stops the depth, auto and game timers
 * so none fires into the next test. The tests call the timer slots directly instead of waiting for
 * the timers.
 */
#include "dialogs/uselectsetup.h"
#include "mainwindowtesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace testing;

class TestGameClock : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void clockTick_data();
    void clockTick();
    void enterInTheCommandLineSendsOnce();
    void sendNeedsTheEngine();
    void koreanSwitch();
    void autoRunNeedsEngineAndChooser();
    void autoRunVisitsEveryPositionAtEveryDepth();
    void autoGameSendsAfterEachEngineReply();
    void autoGameEnds_data();
    void autoGameEnds();
    void autoClickDuringARunStopsIt();

private:
    void StartAutoGame();
    TfmMain *window = nullptr;
    std::unique_ptr<TfmSelectSetup> chooser;
};

// Built with new and deleted in cleanupTestCase. Every test needs the engine this window starts.
void TestGameClock::initTestCase()
{
    window = new TfmMain;
    QVERIFY2(window->Engine.Connected, "the real engine does not start");
    window->SetUpCommandPanel();
    QVERIFY(SyncWithEngine(*window));
}

void TestGameClock::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void TestGameClock::init()
{
    // What the test before sent is answered before its state is replaced.
    QVERIFY(SyncWithEngine(*window));
    window->Game.Mode = gmSetup;
    window->Game.FirstPly = window->Game.CurPly = window->Game.LastPly = 0;
    window->Game.TimerMinutes = 15;
    window->Engine.Connected = true;
    window->Engine.MemoryMB = 16;
    window->Engine.Cores = 1;
    window->ui->eCommand->setText("go");
    window->ui->bnCommandSend->setEnabled(true);
    chooser = std::make_unique<TfmSelectSetup>();
    fmSelectSetup = chooser.get();
    QVERIFY(StartEngineGame(*window, "janggicasual"));
}

void TestGameClock::cleanup()
{
    // Timers are stopped so no tick lands in the next test. The global is cleared before the
    // chooser it points at is destroyed.
    window->timerDepth->stop();
    window->timerAuto->stop();
    window->timerGame->stop();
    fmSelectSetup = nullptr;
    chooser.reset();
}

// Clocks count hundredths of a second (15 minutes are 15 * 6000), so each tick takes 100 off one
// side. The side follows LastPly's parity, not CurPly's: at CurPly 1 and LastPly 4 Cho's clock
// runs. A clock that falls below zero gives both sides 30000 (five minutes): for Cho, 50 - 100 +
// 30000 = 29950 and Han 6000 + 30000 = 36000. A clock that stops at exactly zero gets nothing.
void TestGameClock::clockTick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("curPly");
    QTest::addColumn<int>("lastPly");
    QTest::addColumn<int>("cho");
    QTest::addColumn<int>("han");
    QTest::addColumn<int>("choAfter");
    QTest::addColumn<int>("hanAfter");
    QTest::newRow("playing, Cho to move") << int(gmPlaying) << 0 << 0 << 6000 << 6000 << 5900 << 6000;
    QTest::newRow("playing, Han to move") << int(gmPlaying) << 1 << 1 << 6000 << 6000 << 6000 << 5900;
    QTest::newRow("analysis, earlier ply on show") << int(gmAnalysis) << 1 << 4 << 6000 << 6000 << 5900 << 6000;
    QTest::newRow("reaching zero is not running out") << int(gmPlaying) << 1 << 1 << 500 << 100 << 500 << 0;
    QTest::newRow("below zero gives both five minutes") << int(gmPlaying) << 0 << 0 << 50 << 6000 << 29950 << 36000;
    QTest::newRow("Han below zero") << int(gmAnalysis) << 3 << 3 << 10 << 0 << 30010 << 29900;
    QTest::newRow("set-up mode stands still") << int(gmSetup) << 0 << 0 << 6000 << 6000 << 6000 << 6000;
    QTest::newRow("game over stands still") << int(gmGameOver) << 0 << 0 << 50 << 50 << 50 << 50;
    QTest::newRow("replay stands still") << int(gmReplay) << 0 << 0 << 6000 << 6000 << 6000 << 6000;
}

void TestGameClock::clockTick()
{
    QFETCH(int, mode);
    QFETCH(int, curPly);
    QFETCH(int, lastPly);
    QFETCH(int, cho);
    QFETCH(int, han);
    window->Game.Mode = mode;
    window->Game.CurPly = curPly;
    window->Game.LastPly = lastPly;
    window->Game.ChoClock = cho;
    window->Game.HanClock = han;
    window->timerGameTimer();
    QTEST(window->Game.ChoClock, "choAfter");
    QTEST(window->Game.HanClock, "hanAfter");
}

void TestGameClock::enterInTheCommandLineSendsOnce()
{
    // Binding the command line again must not add a second handler that sends each Return twice.
    window->SetUpCommandPanel();  // a second binding must not send twice
    const QString ping = QStringLiteral("ping %1").arg(window->Engine.PingNo++);
    window->ui->eCommand->setText(ping);
    QTest::keyClick(window->ui->eCommand, Qt::Key_Return);
    QCOMPARE(SentCommands(*window), QStringList{ping});
    QCOMPARE(window->ui->eCommand->text(), ping);
    // mid(5) strips "ping " to get the number that the pong must echo. Waiting for the pong keeps
    // the reply out of the next test.
    QVERIFY(WaitForPong(*window, ping.mid(5).toInt()));
    QTest::keyClick(window->ui->eCommand, Qt::Key_A);
    QCOMPARE(SentCommands(*window).size(), 1);
    QCOMPARE(window->ui->eCommand->text(), ping + "a");
}

void TestGameClock::sendNeedsTheEngine()
{
    // With no engine, neither the send nor the auto-run starts. The flag is restored before the
    // checks so a failed check cannot leave it false.
    window->Engine.Connected = false;
    window->bnCommandSendClick();
    window->bnAutoClick();
    window->Engine.Connected = true;
    QVERIFY(SentCommands(*window).isEmpty());
    QVERIFY(!window->timerDepth->isActive());
}

void TestGameClock::koreanSwitch()
{
    const QString programFolder = window->AppDir;
    // From a folder that does not exist no translator loads, and the menu keeps its English text.
    window->AppDir = QDir::tempPath() + "/no such folder/";
    window->bnKoreanClick();
    QVERIFY(window->KoreanTranslator == nullptr);
    QCOMPARE(window->ui->miBeginGame->text(), QString("&Begin"));

    window->AppDir = TABOK_KOREAN_SAMPLE_DIR;
    window->Game.Mode = gmPlaying;
    window->Game.CurPly = window->Game.LastPly = 3;
    window->Game.Variant = "janggitraditional";
    window->ui->laGameIndex->setText("3/3");
    // The title, game index and variant panel set before the switch must survive the
    // retranslation, and the variant panel must show the janggitraditional rule text.
    window->setWindowTitle("Tabok Janggi for \"Engine X\"");
    window->bnKoreanClick();
    window->AppDir = programFolder;
    QVERIFY(window->KoreanTranslator != nullptr);
    QCOMPARE(window->ui->miBeginGame->text(), QString::fromUtf8("시작(&B)"));
    QCOMPARE(window->windowTitle(), QString("Tabok Janggi for \"Engine X\""));
    QCOMPARE(window->ui->laGameIndex->text(), QString("3/3"));
    QCOMPARE(window->ui->pnVariant->text(), RuleText(1));
    // The translator is removed and the texts redone so later tests see English again.
    QCoreApplication::removeTranslator(window->KoreanTranslator);
    window->ui->retranslateUi(window);
}

void TestGameClock::autoRunNeedsEngineAndChooser()
{
    // Without a chooser the auto-run does not start. With one, it starts at depth 6 and setup 0,
    // and sends nothing until a game begins.
    fmSelectSetup = nullptr;
    window->bnAutoClick();
    QVERIFY(!window->timerDepth->isActive());
    fmSelectSetup = chooser.get();
    window->bnAutoClick();
    QVERIFY(window->timerDepth->isActive());
    QCOMPARE(window->AutoDepth, 6);
    QCOMPARE(window->AutoSetupIndex, 0);
    QVERIFY(SentCommands(*window).isEmpty());
}

// Stands in for the tick of the depth timer that follows a game reset, which finds the game in
// set-up mode.
void TestGameClock::StartAutoGame()
{
    window->Game.Mode = gmSetup;  // what the reset of the game brings
    window->timerDepthTimer();
}

void TestGameClock::autoRunVisitsEveryPositionAtEveryDepth()
{
    window->bnAutoClick();
    QList<QPair<int, QString>> games;
    // 300 only bounds the loop. Stopping timerAuto ends the current game so that the next tick can
    // begin the next one.
    for (int game = 0; game < 300 && window->timerDepth->isActive(); ++game) {
        StartAutoGame();
        if (!window->timerAuto->isActive())
            break;
        games << qMakePair(int(window->Engine.SearchDepth), window->Game.StartFEN);
        QCOMPARE(window->Game.Boards[window->Game.CurPly], [&] {
            TFEN fen;
            ParseFEN(window->Game.StartFEN, fen);
            return fen.Board;
        }());
        QCOMPARE(window->Game.ChoClock, 15 * 6000);
        window->timerAuto->stop();
    }
    QVERIFY(!window->timerDepth->isActive());
    // 208 = 16 setups times 13 depths (6, 8, ..., 30). The setups form the inner loop, so game 16
    // is depth 8 on setup 0 and game 207 is depth 30 on setup 15.
    QCOMPARE(games.size(), 208);
    const QStringList fens = TfmSelectSetup::StartFENs();
    QCOMPARE(games.at(0), qMakePair(6, fens.at(0)));
    QCOMPARE(games.at(1), qMakePair(6, fens.at(1)));
    QCOMPARE(games.at(15), qMakePair(6, fens.at(15)));
    QCOMPARE(games.at(16), qMakePair(8, fens.at(0)));
    QCOMPARE(games.at(207), qMakePair(30, fens.at(15)));
    QCOMPARE(fens.at(5), QString(kStartFEN));
}

void TestGameClock::autoGameSendsAfterEachEngineReply()
{
    // Once the auto game starts, the first auto tick sends "go" and disables the send button. A
    // second tick before any reply sends nothing.
    window->bnAutoClick();
    StartAutoGame();
    QVERIFY(window->timerAuto->isActive());
    QCOMPARE(window->Game.Mode, int32_t(gmPlaying));
    QVERIFY(window->ui->bnCommandSend->isEnabled());
    TSentRecorder sent(*window);
    window->timerAutoTimer();
    QCOMPARE(sent.Commands, QStringList{"go"});
    QVERIFY(!window->ui->bnCommandSend->isEnabled());
    window->timerAutoTimer();
    QCOMPARE(sent.Commands.size(), 1);  // no reply yet: nothing more
    // The engine plays both sides: its move for Cho, the user's side, is recorded.
    QVERIFY2(WaitFor([&] { return window->Game.LastPly == 1; }), "the engine's move was not recorded");
    window->timerAutoTimer();
    // Each reply to "go" is followed by the position after it, so that the
    // engine's board holds its own move.
    const QString afterReply = "setboard " + PlacementText(window->Game.Boards[1]) + " b 0 1";
    QCOMPARE(sent.Commands, (QStringList{"go", afterReply, "go"}));
    QCOMPARE(window->AutoSendsLeft, 28);
    QVERIFY(window->timerAuto->isActive());
}

void TestGameClock::autoGameEnds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sendsLeft");
    QTest::newRow("the game is over") << int(gmGameOver) << 12;
    QTest::newRow("sends used up") << int(gmPlaying) << 0;
}

void TestGameClock::autoGameEnds()
{
    // Either a finished game or no sends left ends the auto game. The auto timer stops, the sends
    // left are zeroed and no "go" goes out, but the depth timer keeps running for the next game.
    QFETCH(int, mode);
    QFETCH(int, sendsLeft);
    window->bnAutoClick();
    StartAutoGame();
    window->Game.Mode = mode;
    window->AutoSendsLeft = sendsLeft;
    window->timerAutoTimer();
    QVERIFY(!window->timerAuto->isActive());
    QCOMPARE(window->AutoSendsLeft, 0);
    QVERIFY(SentCommands(*window).filter("go").isEmpty());
    QVERIFY(window->timerDepth->isActive());  // the next game follows
}

void TestGameClock::autoClickDuringARunStopsIt()
{
    // A second auto click stops both timers. The game in progress keeps its mode and start
    // position.
    window->bnAutoClick();
    StartAutoGame();
    const QString startFEN = window->Game.StartFEN;
    window->bnAutoClick();
    QVERIFY(!window->timerDepth->isActive());
    QVERIFY(!window->timerAuto->isActive());
    QCOMPARE(window->Game.Mode, int32_t(gmPlaying));
    QCOMPARE(window->Game.StartFEN, startFEN);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestGameClock)
#include "tst_gameclock.moc"
