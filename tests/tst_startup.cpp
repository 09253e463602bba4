// Start-up and shut-down of the main window, with and without the engine.
#include "dialogs/usplash.h"
#include "main/ubestmovecache.h"
#include "sound/usound.h"
#include "startuptesting.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>

namespace {
// Lines the window logs with a leading "> " are the commands sent to the engine, as the expected
// lists below show. Every other line is engine output or a notice from the window.
bool IsCommand(const QString &line) { return line.startsWith(QLatin1String("> ")); }

// The name must match a QLabel's object name in the window, because the lookup result is used
// directly.
QString LabelText(TfmMain &window, const char *name)
{
    return window.findChild<QLabel *>(QLatin1String(name))->text();
}
}  // namespace

// Qt Test runs private slots in declaration order, so the slots from engineIsGreetedAtCreation
// onward share one engine-connected window in engineWindow. Each of them continues from the state
// the previous one left: greeted, first game sent, start position shown, quit refused, then closed
// in analysis mode and destroyed.
class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void settingsFolderIsPerUser();
    void missingEngineIsReportedAndClosesWithoutAsking();
    void freshMachineGetsTheShippedCache();
    void unusableCacheStillStartsTheEngine();
    void engineIsGreetedAtCreation();
    void firstGameIsSentAfterTheSplash();
    void startPositionIsShown();
    void answeringNoKeepsTheWindowOpen();
    void closingInAnalysisSendsExitAndQuitTwice();
    void engineProcessEndsWithTheWindow();
    void soundSwitchEndsWithTheWindow();

private:
    // Created in engineIsGreetedAtCreation and destroyed in engineProcessEndsWithTheWindow. The
    // slots in between check it first, so they fail instead of crashing if creation failed.
    std::unique_ptr<TfmMain> engineWindow;
    // Read while the engine runs, so it can still be looked up under /proc once the window is
    // gone. A value of 0 means it was never set.
    qint64 enginePid = 0;
};

void TestStartUp::initTestCase()
{
    // Closing a test window must not end the application, because later slots still need its event
    // loop.
    QApplication::setQuitOnLastWindowClosed(false);
    // A failure in initTestCase makes Qt Test skip every other slot, so a missing launcher stops
    // the run here instead of failing each engine test.
    QVERIFY2(QFileInfo(testing::RealEnginePath()).isExecutable(), "the engine launcher is missing");
}

void TestStartUp::settingsFolderIsPerUser()
{
    // The expected folder is built from XDG_DATA_HOME as the runner sets it, so the check does not
    // depend on the real home folder.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    QCOMPARE(TfmMain::SettingsFolder(), QDir(dataHome).filePath(QStringLiteral("Tabok Janggi")));
}

void TestStartUp::missingEngineIsReportedAndClosesWithoutAsking()
{
    QTemporaryDir folder;
    QVERIFY(testing::MakeFolderWithoutEngine(folder.path()));
    // The program folder is overridden only around construction and reset to an empty string
    // straight after. Windows built later in this run therefore find the real engine again.
    TfmMain::SetProgramFolder(folder.path());
    auto window = std::make_unique<TfmMain>();
    TfmMain::SetProgramFolder(QString());
    window->show();

    QVERIFY(!window->Engine.Connected);
    QCOMPARE(window->StatusPanel0->text(), QStringLiteral("Engine not connected"));
    // Without an engine, starting the first game must send nothing. On failure the message shows
    // the whole log.
    window->StartFirstGame();
    const QStringList lines = testing::ProtocolLines(*window);
    QVERIFY2(std::none_of(lines.begin(), lines.end(), IsCommand), qPrintable(lines.join(QLatin1Char('\n'))));
    // A fresh machine: the folder exists for the cache, the settings file does not.
    QVERIFY(QDir(TfmMain::SettingsFolder()).exists());
    QVERIFY(!QFile::exists(QDir(TfmMain::SettingsFolder()).filePath(QStringLiteral("tabok.ini"))));

    // Had a question been put, the prepared No answer would have kept the window open. So close()
    // returning true together with asked being false shows that none was asked.
    testing::TQuestionAnswer answer(QMessageBox::No);
    QVERIFY(window->close());
    QVERIFY(!answer.asked);
}

void TestStartUp::freshMachineGetsTheShippedCache()
{
    // Removing the settings folder makes this run look like a fresh machine, so the window must
    // produce tabok.sqlite3 itself.
    QVERIFY(QDir(TfmMain::SettingsFolder()).removeRecursively());
    QTemporaryDir folder;
    QVERIFY(testing::MakeFolderWithoutEngine(folder.path()));
    TfmMain::SetProgramFolder(folder.path());
    TfmMain window;
    TfmMain::SetProgramFolder(QString());
    // BestMoves is tested for null before IsOpen is called on it.
    QVERIFY(window.BestMoves && window.BestMoves->IsOpen());
    QVERIFY(QFileInfo(QDir(TfmMain::SettingsFolder()).filePath(QStringLiteral("tabok.sqlite3"))).isFile());
}

void TestStartUp::unusableCacheStillStartsTheEngine()
{
    const QString database = QDir(TfmMain::SettingsFolder()).filePath(QStringLiteral("tabok.sqlite3"));
    QFile::remove(database);
    // A folder at the database path cannot be opened as a database, so the cache fails while the
    // engine must still connect.
    QVERIFY(QDir().mkpath(database));  // a folder where the database should be
    {
        // Scoped so that the window and its engine are gone before the folder is removed.
        TfmMain window;
        QVERIFY(!window.BestMoves->IsOpen());
        QVERIFY(window.Engine.Connected);
        const QStringList lines = testing::ProtocolLines(window);
        QVERIFY(lines.contains(QStringLiteral("Best-move cache not available: playing without it.")));
        QVERIFY(lines.contains(QStringLiteral("> xboard")));
    }
    // Removing the folder leaves no obstacle at the database path for later slots.
    QVERIFY(QDir(database).removeRecursively());
}

void TestStartUp::engineIsGreetedAtCreation()
{
    engineWindow = std::make_unique<TfmMain>();
    QVERIFY(engineWindow->Engine.Connected);
    enginePid = engineWindow->Engine.Process->processId();
    // Filtering on "^> " keeps only sent commands. Right after creation these must be the two
    // greeting commands and nothing of a game yet.
    const QStringList commands = testing::ProtocolLines(*engineWindow).filter(QRegularExpression(QStringLiteral("^> ")));
    QCOMPARE(commands, (QStringList{QStringLiteral("> xboard"), QStringLiteral("> protover 2")}));
    // PingNo is already 1 before any ping is sent. The first game's "ping 1" and WaitForPong below
    // use that number.
    QCOMPARE(engineWindow->Engine.PingNo, 1);
    QCOMPARE(engineWindow->Engine.Name, QStringLiteral("Fairy-Stockfish LB"));
}

// As the main program does: the splash's wait, then the first game.
void TestStartUp::firstGameIsSentAfterTheSplash()
{
    QVERIFY(engineWindow);
    TfmSplash splash;
    QElapsedTimer clock;
    clock.start();
    splash.show();
    QVERIFY(testing::WaitFor([&] { return splash.Done; }));
    // Done is only set after the splash's wait, which must take at least 3000 ms by this clock.
    QVERIFY(clock.elapsed() >= 3000);
    engineWindow->StartFirstGame();

    const QStringList expected{
        QStringLiteral("> memory 512"),  QStringLiteral("> cores 2"), QStringLiteral("> new"),
        QStringLiteral("> variant janggimodern"), QStringLiteral("> level 40 15 0"), QStringLiteral("> sd 20"),
        QStringLiteral("> easy"), QStringLiteral("> setboard ") + QLatin1String(kStartFEN), QStringLiteral("> ping 1"),
    };
    // Only the first lines are compared, in order: the whole game setup must come before anything
    // else and end with the ping.
    QCOMPARE(testing::ProtocolLines(*engineWindow).mid(0, expected.size()), expected);
    // The pong shows that the engine has read all of the setup.
    QVERIFY(testing::WaitForPong(*engineWindow, 1));
    // Then the engine's lines; a slow engine's feature announcements may come
    // only now, and their replies with them.
    const QStringList after = testing::ProtocolLines(*engineWindow).mid(expected.size());
    for (const QString &line : after)
        QVERIFY2(!IsCommand(line) || line.startsWith(QLatin1String("> accepted ")), qPrintable(line));
    // After the first game the window waits in setup mode, with the human playing Cho.
    QCOMPARE(engineWindow->Game.Mode, int32_t(gmSetup));
    QVERIFY(engineWindow->Game.HumanIsCho);
}

void TestStartUp::startPositionIsShown()
{
    QVERIFY(engineWindow);
    QCOMPARE(engineWindow->StatusPanel0->text(), QStringLiteral("Click [begin] to play"));
    QCOMPARE(LabelText(*engineWindow, "laChoPlayer"), QStringLiteral("Human"));
    QCOMPARE(LabelText(*engineWindow, "laHanPlayer"), QStringLiteral("Fairy-Stockfish"));
    QCOMPARE(LabelText(*engineWindow, "laChoClock"), QStringLiteral("15:00"));
    QCOMPARE(LabelText(*engineWindow, "laHanClock"), QStringLiteral("15:00"));
    // RuleText(2) is the janggimodern rule, which matches the "variant janggimodern" sent with the
    // first game.
    QCOMPARE(LabelText(*engineWindow, "pnVariant"), RuleText(2));
    QCOMPARE(LabelText(*engineWindow, "laChoScore"), QStringLiteral("72"));
    QCOMPARE(LabelText(*engineWindow, "laHanScore"), QStringLiteral("73.5"));
}

void TestStartUp::answeringNoKeepsTheWindowOpen()
{
    QVERIFY(engineWindow);
    engineWindow->show();
    // The log is captured before asking, to show that refusing to quit sends no command at all.
    const QStringList before = testing::ProtocolLines(*engineWindow);
    testing::TQuestionAnswer answer(QMessageBox::No);
    // close() returns false because the No answer refused the close.
    QVERIFY(!engineWindow->close());
    QVERIFY(answer.asked);
    QCOMPARE(answer.caption, QStringLiteral("Tabok Janggi"));
    QCOMPARE(answer.text, QStringLiteral("Are you sure to quit?"));
    QCOMPARE(answer.defaultButton, QMessageBox::No);
    QVERIFY(engineWindow->isVisible());
    const QStringList after = testing::ProtocolLines(*engineWindow).mid(before.size());
    QVERIFY(std::none_of(after.begin(), after.end(), IsCommand));
}

void TestStartUp::closingInAnalysisSendsExitAndQuitTwice()
{
    QVERIFY(engineWindow);
    // Forcing analysis mode is what makes the close send "exit" before the quits.
    engineWindow->Game.Mode = gmAnalysis;
    const int before = testing::ProtocolLines(*engineWindow).size();
    testing::TQuestionAnswer answer(QMessageBox::Yes);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(engineWindow->close());
    // close() must take at least 500 ms before it returns.
    QVERIFY(clock.elapsed() >= 500);
    QVERIFY(answer.asked);
    // Only commands logged after the count taken above are kept, and they must be exit then quit
    // twice, in that order.
    const QStringList commands = testing::ProtocolLines(*engineWindow).mid(before).filter(QRegularExpression(QStringLiteral("^> ")));
    QCOMPARE(commands, (QStringList{QStringLiteral("> exit"), QStringLiteral("> quit"), QStringLiteral("> quit")}));
}

void TestStartUp::engineProcessEndsWithTheWindow()
{
    QVERIFY(engineWindow && enginePid > 0);
    engineWindow.reset();
    // On Linux a process id with no /proc entry is no longer running.
    QVERIFY2(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(enginePid)), "the engine process is left behind");
}

// A sound played after the window is gone must not ask the window's settings
// whether sound is on (the sanitizers report the read of freed memory).
void TestStartUp::soundSwitchEndsWithTheWindow()
{
    QTemporaryDir folder;
    QVERIFY(testing::MakeFolderWithoutEngine(folder.path()));
    // Built without an engine, because only the window's settings matter here.
    TfmMain::SetProgramFolder(folder.path());
    {
        TfmMain window;
        window.Settings.PlaySound = false;
    }
    TfmMain::SetProgramFolder(QString());
    // Runs after the window is destroyed. Nothing is compared; the call must simply run without
    // reaching into the gone window.
    PlaySoundEffect(seMove);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
