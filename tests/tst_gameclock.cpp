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
    TfmMain *main = nullptr;
    std::unique_ptr<TfmSelectSetup> chooser;
};

void TestGameClock::initTestCase()
{
    main = new TfmMain;
    QVERIFY2(main->Engine.Connected, "the real engine does not start");
    main->SetUpCommandPanel();
    QVERIFY(SyncWithEngine(*main));
}

void TestGameClock::cleanupTestCase()
{
    delete main;
    main = nullptr;
}

void TestGameClock::init()
{
    main->Game.Mode = gmSetup;
    main->Game.FirstPly = main->Game.CurPly = main->Game.LastPly = 0;
    main->Game.TimerMinutes = 15;
    main->Engine.Connected = true;
    main->Engine.MemoryMB = 16;
    main->Engine.Cores = 1;
    main->ui->eCommand->setText("go");
    main->ui->bnCommandSend->setEnabled(true);
    chooser = std::make_unique<TfmSelectSetup>();
    fmSelectSetup = chooser.get();
    QVERIFY(StartEngineGame(*main, "janggicasual"));
}

void TestGameClock::cleanup()
{
    main->timerDepth->stop();
    main->timerAuto->stop();
    main->timerGame->stop();
    fmSelectSetup = nullptr;
    chooser.reset();
}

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
    main->Game.Mode = mode;
    main->Game.CurPly = curPly;
    main->Game.LastPly = lastPly;
    main->Game.ChoClock = cho;
    main->Game.HanClock = han;
    main->timerGameTimer();
    QTEST(main->Game.ChoClock, "choAfter");
    QTEST(main->Game.HanClock, "hanAfter");
}

void TestGameClock::enterInTheCommandLineSendsOnce()
{
    main->SetUpCommandPanel();  // a second binding must not send twice
    const QString ping = QStringLiteral("ping %1").arg(main->Engine.PingNo++);
    main->ui->eCommand->setText(ping);
    QTest::keyClick(main->ui->eCommand, Qt::Key_Return);
    QCOMPARE(SentCommands(*main), QStringList{ping});
    QCOMPARE(main->ui->eCommand->text(), ping);
    QVERIFY(WaitFor([&] { return Received(*main, "pong " + ping.mid(5)); }));
    QTest::keyClick(main->ui->eCommand, Qt::Key_A);
    QCOMPARE(SentCommands(*main).size(), 1);
    QCOMPARE(main->ui->eCommand->text(), ping + "a");
}

void TestGameClock::sendNeedsTheEngine()
{
    main->Engine.Connected = false;
    main->bnCommandSendClick();
    main->bnAutoClick();
    main->Engine.Connected = true;
    QVERIFY(SentCommands(*main).isEmpty());
    QVERIFY(!main->timerDepth->isActive());
}

void TestGameClock::koreanSwitch()
{
    const QString programFolder = main->AppDir;
    main->AppDir = QDir::tempPath() + "/no such folder/";
    main->bnKoreanClick();
    QVERIFY(main->KoreanTranslator == nullptr);
    QCOMPARE(main->ui->miBeginGame->text(), QString("&Begin"));

    main->AppDir = TABOK_KOREAN_SAMPLE_DIR;
    main->Game.Mode = gmPlaying;
    main->Game.CurPly = main->Game.LastPly = 3;
    main->Game.Variant = "janggitraditional";
    main->ui->laGameIndex->setText("3/3");
    main->setWindowTitle("Tabok Janggi for \"Engine X\"");
    main->bnKoreanClick();
    main->AppDir = programFolder;
    QVERIFY(main->KoreanTranslator != nullptr);
    QCOMPARE(main->ui->miBeginGame->text(), QString::fromUtf8("시작(&B)"));
    QCOMPARE(main->windowTitle(), QString("Tabok Janggi for \"Engine X\""));
    QCOMPARE(main->ui->laGameIndex->text(), QString("3/3"));
    QCOMPARE(main->ui->pnVariant->text(), RuleText(1));
    QCoreApplication::removeTranslator(main->KoreanTranslator);
    main->ui->retranslateUi(main);
}

void TestGameClock::autoRunNeedsEngineAndChooser()
{
    fmSelectSetup = nullptr;
    main->bnAutoClick();
    QVERIFY(!main->timerDepth->isActive());
    fmSelectSetup = chooser.get();
    main->bnAutoClick();
    QVERIFY(main->timerDepth->isActive());
    QCOMPARE(main->AutoDepth, 6);
    QCOMPARE(main->AutoSetupIndex, 0);
    QVERIFY(SentCommands(*main).isEmpty());
}

void TestGameClock::StartAutoGame()
{
    main->Game.Mode = gmSetup;  // what the reset of the game brings
    main->timerDepthTimer();
}

void TestGameClock::autoRunVisitsEveryPositionAtEveryDepth()
{
    main->bnAutoClick();
    QList<QPair<int, QString>> games;
    for (int game = 0; game < 300 && main->timerDepth->isActive(); ++game) {
        StartAutoGame();
        if (!main->timerAuto->isActive())
            break;
        games << qMakePair(int(main->Engine.SearchDepth), main->Game.StartFEN);
        QCOMPARE(main->Game.Boards[main->Game.CurPly], [&] {
            TFEN fen;
            ParseFEN(main->Game.StartFEN, fen);
            return fen.Board;
        }());
        QCOMPARE(main->Game.ChoClock, 15 * 6000);
        main->timerAuto->stop();
    }
    QVERIFY(!main->timerDepth->isActive());
    QCOMPARE(games.size(), 208);
    const QStringList fens = TfmSelectSetup::MakeStartFENs();
    QCOMPARE(games.at(0), qMakePair(6, fens.at(0)));
    QCOMPARE(games.at(1), qMakePair(6, fens.at(1)));
    QCOMPARE(games.at(15), qMakePair(6, fens.at(15)));
    QCOMPARE(games.at(16), qMakePair(8, fens.at(0)));
    QCOMPARE(games.at(207), qMakePair(30, fens.at(15)));
    QCOMPARE(fens.at(5), QString(kStartFEN));
}

void TestGameClock::autoGameSendsAfterEachEngineReply()
{
    main->bnAutoClick();
    StartAutoGame();
    QVERIFY(main->timerAuto->isActive());
    QCOMPARE(main->Game.Mode, int32_t(gmPlaying));
    QVERIFY(main->ui->bnCommandSend->isEnabled());
    TSentRecorder sent(*main);
    main->timerAutoTimer();
    QCOMPARE(sent.Commands, QStringList{"go"});
    QVERIFY(!main->ui->bnCommandSend->isEnabled());
    main->timerAutoTimer();
    QCOMPARE(sent.Commands.size(), 1);  // no reply yet: nothing more
    QVERIFY2(WaitFor([&] { return Received(*main, "move "); }), "the engine did not answer go");
    main->Game.LastPly += 1;  // the reply recorded
    main->timerAutoTimer();
    QCOMPARE(sent.Commands, (QStringList{"go", "go"}));
    QCOMPARE(main->AutoSendsLeft, 28);
    QVERIFY(main->timerAuto->isActive());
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
    QFETCH(int, mode);
    QFETCH(int, sendsLeft);
    main->bnAutoClick();
    StartAutoGame();
    main->Game.Mode = mode;
    main->AutoSendsLeft = sendsLeft;
    main->timerAutoTimer();
    QVERIFY(!main->timerAuto->isActive());
    QCOMPARE(main->AutoSendsLeft, 0);
    QVERIFY(SentCommands(*main).filter("go").isEmpty());
    QVERIFY(main->timerDepth->isActive());  // the next game follows
}

void TestGameClock::autoClickDuringARunStopsIt()
{
    main->bnAutoClick();
    StartAutoGame();
    const QString startFEN = main->Game.StartFEN;
    main->bnAutoClick();
    QVERIFY(!main->timerDepth->isActive());
    QVERIFY(!main->timerAuto->isActive());
    QCOMPARE(main->Game.Mode, int32_t(gmPlaying));
    QCOMPARE(main->Game.StartFEN, startFEN);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestGameClock)
#include "tst_gameclock.moc"
