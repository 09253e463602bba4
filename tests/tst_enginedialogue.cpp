// The XBoard dialogue of the main window with the engine: a new game, the
// engine's lines, passes, the game record and the end of a game. The real
// engine plays where it can; a scripted stand-in says what it cannot say on demand.
#include "dialogs/ugameover.h"
#include "main/ubestmovecache.h"
#include "main/uengineprocess.h"
#include "boardtesting.h"
#include "main/uenginewatch.h"
#include "main/umain.h"
#include "mainwindowtesting.h"
#include "testing.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// The start position as a QString, so it joins QString parts below.
const QString kStart = QLatin1String(kStartFEN);
// A move in engine notation is a file a to i and a rank 0 to 9 for the from and to squares, or the
// pass @@@@. The pattern is anchored, so nothing may follow.
const QRegularExpression kMoveText(QStringLiteral("^([a-i][0-9][a-i][0-9]|@@@@)$"));

// The form's text boxes by object name. As the tests use them, mLog holds the protocol log, mGame
// the game record and mLogAnal the analysis lines.
QPlainTextEdit *Memo(TfmMain &main, const char *name) { return main.findChild<QPlainTextEdit *>(name); }
// split keeps empty parts, so a record ending in a newline yields a final empty entry, which the
// expected header lists include.
QStringList Lines(TfmMain &main, const char *name) { return Memo(main, name)->toPlainText().split('\n'); }
QStringList LogLines(TfmMain &main) { return Lines(main, "mLog"); }
QStringList GameLines(TfmMain &main) { return Lines(main, "mGame"); }

// Matches a whole log line, not a prefix; the two-minute default leaves the real engine time to
// search.
bool WaitForLog(TfmMain &main, const QString &line, int milliseconds = 120000)
{
    return testing::WaitFor([&] { return LogLines(main).contains(line); }, milliseconds);
}

// Replaces the engine that the form started with another program.
void UseEngine(TfmMain &main, const QString &path)
{
    // The engine's thread is stopped and freed first and its pointer cleared. Then the process is
    // killed, waited on for at most a second and stopped. With Connected false, StartEngine starts
    // the new program from scratch.
    main.Engine.Thread->Stop();
    delete main.Engine.Thread;
    main.Engine.Thread = nullptr;
    main.Engine.Process->kill();  // no need to wait for a polite end
    main.Engine.Process->waitForFinished(1000);
    ProcessStop(main.Engine.Process);
    main.Engine.Connected = false;
    main.StartEngine(path);
}

// Appends a newline so the sourced snippet ends in a complete line; an empty snippet becomes a
// lone newline, which does nothing when sourced. Only a failed open is reported.
bool WriteSnippet(const QTemporaryDir &folder, const char *name, const QByteArray &snippet)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(snippet + "\n");
    return true;
}

// A stand-in's script: from its folder, it notes every line it reads in the
// file "received", answers "ping N" with "pong N", ends at "quit", and handles
// the other lines by the shell case branches given.
QString WriteStandInScript(const QTemporaryDir &folder, const char *name, const QByteArray &setUp,
                           const QByteArray &branches)
{
    // The script first changes to its folder, so "received" and the snippet files resolve there.
    // IFS= read -r keeps leading blanks and backslashes, and the escaped space in a pattern is a
    // literal blank. The given branches come after ping and quit, and case takes the first match,
    // so those two are always handled first.
    return testing::WriteScript(folder.path(), name,
        "cd '" + folder.path().toUtf8() + "'\n" + setUp +
        "while IFS= read -r line; do\n"
        "  echo \"$line\" >> received\n"
        "  case \"$line\" in\n"
        "    ping\\ *) echo \"pong ${line#ping }\" ;;\n"
        "    quit) exit 0 ;;\n" + branches +
        "  esac\n"
        "done\n");
}

// The lines a stand-in has read so far.
QList<QByteArray> ReceivedLines(const QTemporaryDir &folder)
{
    // A missing file gives an empty list; otherwise the final newline leaves an empty last entry.
    QFile received(folder.filePath("received"));
    if (!received.open(QIODevice::ReadOnly))
        return {};
    return received.readAll().split('\n');
}

// A stand-in engine that runs the shell snippet in the file "reply" on every
// "usermove" and "go", then says "stand-in done", and runs the snippet "lift"
// on every "lift".
QString WriteStandIn(const QTemporaryDir &folder, const QByteArray &reply, const QByteArray &lift = "")
{
    // Both snippets are written before the script. They are sourced with ". ./reply" in the
    // script's own shell, so they can use $line, the command just read.
    if (!WriteSnippet(folder, "reply", reply) || !WriteSnippet(folder, "lift", lift))
        return {};
    return WriteStandInScript(folder, "stand-in", "",
                              "    usermove\\ *|go) . ./reply; echo 'stand-in done' ;;\n"
                              "    lift\\ *) . ./lift ;;\n");
}

// A form whose engine is the stand-in with the given reply.
std::unique_ptr<TfmMain> MakeMainWithStandIn(const QTemporaryDir &folder, const QByteArray &reply,
                                             const QByteArray &lift = "")
{
    // The form starts its configured engine first, which UseEngine then replaces.
    auto main = std::make_unique<TfmMain>();
    UseEngine(*main, WriteStandIn(folder, reply, lift));
    return main;
}

// Defaults: the casual rules, the start position, depth 3, the user on Cho, the engine out of
// force mode and the game starting at ply 0.
struct GameOptions {
    QString variant = QStringLiteral("janggicasual");
    QString fen = kStart;
    int depth = 3;
    bool humanIsCho = true;
    bool force = false;
    int firstPly = 0;
};

// Sends a new game like the game commands do and starts playing once the
// engine has answered its ping.
bool StartGame(TfmMain &main, const GameOptions &options)
{
    // These values reappear as the first commands of the new game, e.g. "memory 16", "cores 1" and
    // "sd 3".
    main.Engine.MemoryMB = 16;
    main.Engine.Cores = 1;
    main.Engine.SearchDepth = options.depth;
    main.Engine.ForceMode = options.force;
    main.Engine.PassPending = false;
    main.Engine.Thinking = false;
    // Cleared so the first move of the new game carries no earlier score.
    main.Engine.ThinkRes = TThinkRes();
    TGame &game = main.Game;
    game.Variant = options.variant;
    game.StartFEN = options.fen;
    game.TimerMinutes = 10;
    // Both clocks at 60000 ms, the values that time and otim carry.
    game.ChoClock = game.HanClock = 60000;
    TFEN fen;
    // A bad FEN fails before anything is sent.
    if (!ParseFEN(options.fen, fen))
        return false;
    game.Boards[0] = fen.Board;
    game.Boards[1] = fen.Board;
    game.FirstPly = game.CurPly = game.LastPly = 0;
    // EngineNewGame brings CurPly and LastPly up to FirstPly. With 1, Cho's leading pass is
    // recorded, as gameHeader checks.
    game.FirstPly = options.firstPly;
    game.HumanIsCho = options.humanIsCho;
    // The new game is sent in set-up mode and becomes a game in play only after the pong, so
    // engine lines that arrive before it are not applied as moves of this game.
    game.Mode = gmSetup;
    // Read before EngineNewGame, which sends "ping" with this number; its pong means the engine
    // has read every command of the new game.
    const int32_t ping = main.Engine.PingNo;
    main.EngineNewGame(main.Engine, game);
    if (!WaitForLog(main, QStringLiteral("< pong %1").arg(ping)))
        return false;
    game.Mode = gmPlaying;
    return true;
}

// The user's move as the mouse records and sends it.
void UserMove(TfmMain &main, const QString &move)
{
    TGame &game = main.Game;
    // The board after the move is stored before the record grows, so record and board agree. The
    // engine is then marked as searching with no depth yet, and SendUserMove writes time, otim and
    // usermove.
    game.Boards[game.CurPly + 1] = ApplyMove(game.Boards[game.CurPly], move);
    main.AddMoveToGame(move);
    main.Engine.Thinking = true;
    main.Engine.ThinkRes.Depth = 0;
    main.SendUserMove(game.HanClock, game.ChoClock, move);
}

void UserPass(TfmMain &main)
{
    // PassPending is raised before the pass goes out, so the engine's answer can accept it. The
    // pass is recorded only then, not here, and SendUserMove follows it with a ping.
    main.Engine.PassPending = true;
    main.SendUserMove(main.Game.HanClock, main.Game.ChoClock, QLatin1String(kPassMove));
}

// Lets the engine move first, as Begin does when the engine's side is to move.
void EngineTurn(TfmMain &main)
{
    main.Engine.Thinking = true;
    main.Engine.ThinkRes.Depth = 0;
    // "go" takes the engine out of force mode, so the form's flag is cleared to match.
    main.Engine.ForceMode = false;
    main.SendCommand(main.Engine, QStringLiteral("go"));
}

// The last thinking line in the protocol log before the line given.
TThinkRes LastThinkingBefore(TfmMain &main, const QString &line)
{
    const QStringList log = LogLines(main);
    TThinkRes result;
    // When the line is missing, indexOf gives -1 and mid(0, -1) takes the whole log. The last
    // matching line wins, and only depth, score and variation (captures 1, 2 and 8) are kept.
    for (const QString &entry : log.mid(0, log.indexOf(line))) {
        const QRegularExpressionMatch m = main.reThinking.match(entry);
        if (m.hasMatch())
            result = TThinkRes{m.captured(1).toInt(), m.captured(2).toInt(), 0, 0, 0, 0, 0, m.captured(8)};
    }
    return result;
}

// Closes each modal window once it has been open for a while and notes its
// text and the protocol log as it stood then.
class ModalCloser : public QObject {
public:
    // Polls every 50 ms. A window is closed only after it has been the active modal widget for the
    // hold time, so the log copied then shows what was handled while it stood open.
    explicit ModalCloser(TfmMain &main, int holdMilliseconds = 300) : main(main), hold(holdMilliseconds)
    {
        connect(&timer, &QTimer::timeout, this, [this] { Check(); });
        timer.start(50);
    }
    QStringList texts;
    QStringList logWhileOpen;

private:
    void Check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // With no modal window, the next one gets its own start time.
        if (!modal) {
            open = false;
            return;
        }
        if (!open) {
            open = true;
            clock.start();
        }
        if (clock.elapsed() < hold)
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        // A message box gives its text, any other window its class name.
        texts << (box ? box->text() : modal->metaObject()->className());
        logWhileOpen = LogLines(main);
        // reject() ends a dialog's exec() loop; other windows are just closed.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        // Cleared so a box opened right after gets a fresh hold.
        open = false;
    }
    TfmMain &main;
    int hold;
    QTimer timer;
    QElapsedTimer clock;
    bool open = false;
};
}  // namespace

class TestEngineDialogue : public QObject {
    Q_OBJECT
private slots:
    void newGameCommandsAndFeatures();
    void userMoveRecordsEngineReplyWithScore();
    void passIsAcceptedAndRecorded_data();
    void passIsAcceptedAndRecorded();
    void passInCheckIsRefused_data();
    void passInCheckIsRefused();
    void mateEndsGame_data();
    void mateEndsGame();

    void lineRecognition_data();
    void lineRecognition();
    void featureReplies();
    void gameHeader_data();
    void gameHeader();
    void commandIsOneLine();
    void endTest_data();
    void endTest();
    void lateLineOfOldGameIsIgnored_data();
    void lateLineOfOldGameIsIgnored();
    void resultBoxHoldsBackLaterLines();
    void gameOverOnlyWhilePlaying_data();
    void gameOverOnlyWhilePlaying();
    void recordingCutsLaterPlies();
    void fullRecordEndsGameUnfinished();
    void analysisThinking();
    void successivePassesByRule_data();
    void successivePassesByRule();
    void userPassAfterEnginePassEndsGame_data();
    void userPassAfterEnginePassEndsGame();
    void forceComesBeforeSetboard();

    // ---- faults of the engine ----
    void engineMovesAreChecked_data();
    void engineMovesAreChecked();
    void unansweredLiftCostsOneDrag();
    void newGameForgetsOpenLifts();
    void engineEndMidGameEndsItUnfinished();
    void engineEndAtStartLeavesNoEngine();
    void silentEngineIsReported();
    void refusedUserMoveIsTakenBack();
    void engineTextLosesControlCharacters();
    void protocolLogKeepsItsLatestLines();
    void hostileFeatureLineIsBounded();
    void closingFlushesQuitBeforeTheWait();
    void engineBoardCatchesUpAfterGo_data();
    void engineBoardCatchesUpAfterGo();
    void backHereBeforeTheEngineHistory();
};

// ---- against the real engine ----

void TestEngineDialogue::newGameCommandsAndFeatures()
{
    // Runs the real engine with the form's own settings; the first nine protocol lines must be the
    // new-game commands in this order.
    TfmMain main;
    QVERIFY(main.Engine.Connected);
    main.StartFirstGame();
    const QStringList expected{"> memory 512", "> cores 2", "> new", "> variant janggimodern", "> level 40 15 0",
                               "> sd 20", "> easy", "> setboard " + kStart, "> ping 1"};
    QCOMPARE(LogLines(main).mid(0, expected.size()), expected);
    QCOMPARE(GameLines(main), (QStringList{"[White \"Human\"] {plays Cho}",
                                           "[Black \"Fairy-Stockfish LB\"] {plays Han}",
                                           "[Variant \"janggimodern\"]", "[FEN \"" + kStart + "\"]", ""}));
    // GameText holds the record as it stood at each ply; at ply 0 that is the header alone.
    QCOMPARE(main.Game.GameText[0], Memo(main, "mGame")->toPlainText());
    QVERIFY(WaitForLog(main, "< pong 1"));
    QVERIFY(LogLines(main).contains("> accepted done"));
    QVERIFY(LogLines(main).contains("> accepted myname"));
    QVERIFY(!LogLines(main).contains("> accepted option"));
    QVERIFY(main.Engine.Name.startsWith("Fairy-Stockfish"));
    QCOMPARE(main.windowTitle(), "Tabok Janggi for \"" + main.Engine.Name + "\"");

    // A second new game starts the log afresh, as its first line shows, and ends with ping 2. It
    // names the engine as the engine reported itself, escaped for the record.
    main.EngineNewGame(main.Engine, main.Game);
    QCOMPARE(LogLines(main).first(), QString("> memory 512"));
    QCOMPARE(LogLines(main).last(), QString("> ping 2"));
    QCOMPARE(GameLines(main).at(1), "[Black \"" + EscapePgnString(main.Engine.Name) + "\"] {plays Han}");
    QVERIFY(WaitForLog(main, "< pong 2"));
}

void TestEngineDialogue::userMoveRecordsEngineReplyWithScore()
{
    TfmMain main;
    QVERIFY(StartGame(main, GameOptions()));
    UserMove(main, "b0c2");
    // The clocks go before the move, in this order, from the first time line on.
    QCOMPARE(LogLines(main).mid(LogLines(main).indexOf("> time 60000")),
             (QStringList{"> time 60000", "> otim 60000", "> usermove b0c2"}));
    QVERIFY(testing::WaitFor([&] { return main.Game.LastPly == 2; }));
    const TGame &game = main.Game;
    const QString reply = game.Moves[2];
    QVERIFY2(kMoveText.match(reply).hasMatch(), qPrintable(reply));
    const TThinkRes thinking = LastThinkingBefore(main, "< move " + reply);
    QVERIFY2(thinking.Depth > 0, "no thinking line before the move");
    QCOMPARE(GameLines(main).at(5), "1. b0c2 " + reply + " " + ThinkResToStr(thinking));
    QCOMPARE(game.Scores[1], 0.0);
    // The score is the centipawn value divided by 100 in float and then widened, so the expected
    // value is rounded the same way; e.g. 35 gives 0.35f.
    QCOMPARE(game.Scores[2], double(float(thinking.Score) / 100.0f));
    QCOMPARE(game.Boards[2], ApplyMove(game.Boards[1], reply));
    QCOMPARE(game.CurPly, 2);
    QCOMPARE(game.GameText[2], Memo(main, "mGame")->toPlainText());
    QVERIFY(LogLines(main).contains("applying move " + reply));
    QVERIFY(!main.Engine.Thinking);
    QCOMPARE(main.Engine.ThinkRes.Depth, 0);
    // The index label reads current ply over last ply.
    QCOMPARE(main.findChild<QLabel *>("laGameIndex")->text(), QString("2/2"));
}

void TestEngineDialogue::passIsAcceptedAndRecorded_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("moveFirst");
    QTest::newRow("after a move and its reply") << false << true;
    QTest::newRow("first ply, engine in force mode") << true << false;
}

void TestEngineDialogue::passIsAcceptedAndRecorded()
{
    QFETCH(bool, force);
    QFETCH(bool, moveFirst);
    TfmMain main;
    GameOptions options;
    options.force = force;
    QVERIFY(StartGame(main, options));
    QCOMPARE(LogLines(main).contains("> force"), force);
    if (moveFirst) {
        UserMove(main, "b0c2");
        QVERIFY(testing::WaitFor([&] { return main.Game.LastPly == 2; }));
    }
    const int passPly = main.Game.LastPly + 1;
    const int32_t ping = main.Engine.PingNo;
    UserPass(main);
    QCOMPARE(LogLines(main).last(2), (QStringList{"> usermove @@@@", QString("> ping %1").arg(ping)}));
    QVERIFY(!LogLines(main).contains("> go"));
    QVERIFY(testing::WaitFor([&] { return main.Game.LastPly == passPly + 1; }));
    QVERIFY(!main.Engine.PassPending);
    QCOMPARE(main.Game.Moves[passPly], QString("@@@@"));
    QCOMPARE(main.Game.Boards[passPly], main.Game.Boards[passPly - 1]);
    const QString reply = main.Game.Moves[passPly + 1];
    QVERIFY2(kMoveText.match(reply).hasMatch(), qPrintable(reply));
    const QString moveLine = GameLines(main).at(4 + passPly / 2 + 1);
    QVERIFY2(moveLine.startsWith(QString("%1. @@@@ %2").arg(passPly / 2 + 1).arg(reply)), qPrintable(moveLine));
    if (force) {
        const QStringList log = LogLines(main);
        // In force mode, go is sent only after the pass's pong.
        QVERIFY(log.indexOf("> go") > log.indexOf(QString("< pong %1").arg(ping)));
    }
}

void TestEngineDialogue::passInCheckIsRefused_data()
{
    QTest::addColumn<bool>("force");
    QTest::newRow("engine waiting") << false;
    QTest::newRow("engine in force mode") << true;
}

// The engine refuses a pass in check. The wait gives any search time to show itself. Afterwards
// nothing is recorded, the record keeps its five header lines, no go or move appears, and the game
// goes on.
void TestEngineDialogue::passInCheckIsRefused()
{
    QFETCH(bool, force);
    TfmMain main;
    GameOptions options;
    options.fen = "4k4/9/9/9/4r4/9/9/9/4K4/R8 w 0 1";  // Han's chariot checks Cho's general
    options.force = force;
    QVERIFY(StartGame(main, options));
    const int32_t ping = main.Engine.PingNo;
    UserPass(main);
    QVERIFY(WaitForLog(main, QString("< pong %1").arg(ping)));
    QVERIFY(LogLines(main).contains("< Illegal move: @@@@"));
    QTest::qWait(1500);  // time enough for a wrongly started search to answer
    QVERIFY(!main.Engine.PassPending);
    QCOMPARE(main.Game.LastPly, 0);
    QCOMPARE(GameLines(main).size(), 5);
    const QStringList log = LogLines(main);
    QVERIFY(!log.contains("> go"));
    QVERIFY(std::none_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith("< move"); }));
    QCOMPARE(main.Game.Mode, int32_t(gmPlaying));
}

void TestEngineDialogue::mateEndsGame_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("userMove");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the user mates") << "4k4/R8/9/9/9/9/9/9/9/3K4R w 0 1" << "i0i9" << "1-0" << "White wins";
    QTest::newRow("the engine mates") << "3k4r/9/9/9/9/9/2P6/9/r8/4K4 w 0 1" << "c3c4" << "0-1" << "Engine wins";
}

void TestEngineDialogue::mateEndsGame()
{
    QFETCH(QString, fen);
    QFETCH(QString, userMove);
    QFETCH(QString, result);
    QFETCH(QString, reason);
    TfmMain main;
    TfmGameOver picture;
    // The global game-over window is pointed at a local one. The unique_ptr's deleter sets it back
    // to null when the test leaves, on failure too.
    fmGameOver = &picture;
    const std::unique_ptr<TfmGameOver *, void (*)(TfmGameOver **)> restore(&fmGameOver, [](TfmGameOver **p) { *p = nullptr; });
    ModalCloser closer(main);
    GameOptions options;
    options.fen = fen;
    options.depth = 4;
    QVERIFY(StartGame(main, options));
    UserMove(main, userMove);
    QVERIFY(testing::WaitFor([&] { return main.Game.Mode == gmGameOver; }));
    QCOMPARE(GameLines(main).last(2), (QStringList{"", QString("[Result \"%1\"] {%2}").arg(result, reason)}));
    QVERIFY(LogLines(main).contains(QString("Result is %1 for %2").arg(result, reason)));
    QCOMPARE(main.StatusPanel0->text(), QString("Game Over"));
    QVERIFY(!main.Engine.Thinking);
    // The per-ply record snapshot does not include the result line.
    QVERIFY(!main.Game.GameText[main.Game.LastPly].contains("[Result"));
}

// ---- lines, records and ends with a stand-in engine ----

void TestEngineDialogue::lineRecognition_data()
{
    // Each line is fed to ProcessEngineLine once. Thinking lines with seven numbers before the
    // variation are read, even with a tab or a node count beyond 32 bits; four numbers are not.
    // The status shows the score over 100 with two decimals, e.g. -35 as -0.35 and 100001 as
    // 1000.01. Results need a braced reason. A pending pass is accepted by its pong, "info string
    // pass", a thinking line or a move, and refused by "Illegal move: @@@@".
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("passPending");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("status");  // status panel 1 afterwards, when it matters
    QTest::newRow("thinking") << "12 -35 100 5000 14 50000 0 h2e2 h9g7" << false << "thinking"
                              << "12 -0.35 h2e2 h9g7";
    QTest::newRow("thinking with a tab") << "4 100001 5 3092 4 53310 0\t @@@@" << false << "thinking"
                                         << "4 1000.01 @@@@";
    QTest::newRow("thinking whose variation says move") << "3 20 1 10 3 100 0 move h2e2" << false << "thinking"
                                                        << "3 0.20 move h2e2";
    QTest::newRow("four numbers only") << "12 -35 100 5000 h2e2" << false << "none" << "";
    QTest::newRow("huge node count") << "30 15 99999 98765432109 40 3000000 0 a3a4" << false << "thinking"
                                     << "30 0.15 a3a4";
    QTest::newRow("move") << "move h2e2" << false << "move" << "";
    QTest::newRow("pass move") << "move  @@@@" << false << "move" << "";
    QTest::newRow("move in capitals") << "MOVE H2E2" << false << "move" << "";
    QTest::newRow("illegal move is no move") << "Illegal move: h2e2" << false << "none" << "";
    QTest::newRow("highlight is no move") << "highlight 9/9/9/9/9/9/9/9/4x4/9" << false << "none" << "";
    QTest::newRow("result") << "0-1 {Han mates}" << false << "result" << "";
    QTest::newRow("result without blank") << "1/2-1/2{Draw}" << false << "result" << "";
    QTest::newRow("result needs a reason") << "1-0" << false << "none" << "";
    QTest::newRow("feature") << "feature ping=1 done=1" << false << "feature" << "";
    QTest::newRow("info string without pass") << "info string hello" << false << "none" << "";
    QTest::newRow("info string accepts pass") << "info string pass" << true << "pass accepted" << "";
    QTest::newRow("pong of the pass accepts") << "pong 7" << true << "pass accepted" << "";
    // Only the ping number sent with the pass counts.
    QTest::newRow("earlier pong does not") << "pong 6" << true << "none" << "";
    QTest::newRow("thinking accepts pass") << "5 12 10 100 5 1000 0 h7h6" << true << "pass accepted" << "";
    QTest::newRow("move accepts pass first") << "move h7h6" << true << "pass and move" << "";
    QTest::newRow("illegal move refuses pass") << "Illegal move: @@@@" << true << "pass refused" << "";
    QTest::newRow("case matters for info string") << "Info string pass" << true << "none" << "";
}

// Without a pending pass, the engine plays Cho from the start position and is searching. With one,
// the user on Cho has passed, and PassPing 7 marks the pong that accepts it.
void TestEngineDialogue::lineRecognition()
{
    QFETCH(QString, line);
    QFETCH(bool, passPending);
    QFETCH(QString, effect);
    QFETCH(QString, status);
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    TGame &game = main->Game;
    game.Mode = gmPlaying;
    TFEN fen;
    QVERIFY(ParseFEN(kStart, fen));
    game.Boards[0] = fen.Board;
    // The engine plays Cho and is to move, or the user (Cho) has passed.
    game.HumanIsCho = passPending;
    main->Engine.Thinking = !passPending;
    main->Engine.PassPending = passPending;
    main->PassPing = passPending ? 7 : 0;
    // Cleared so the effects below come from this line alone.
    Memo(*main, "mLog")->clear();

    main->ProcessEngineLine(line);

    const QStringList log = LogLines(*main);
    // Each effect is read from state or log: a depth above 0 for thinking, an "applying move"
    // entry for a move, game over for a result, and the ping and done replies for a feature line.
    const bool thinking = main->Engine.ThinkRes.Depth > 0;
    const bool moved = std::any_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith("applying move"); });
    const bool ended = game.Mode == gmGameOver;
    const bool accepted = log.contains("> accepted ping") && log.contains("> accepted done");
    const bool thinkingLine = main->reThinking.match(line).hasMatch();
    QCOMPARE(thinking, effect == "thinking" || (effect == "pass accepted" && thinkingLine));
    QCOMPARE(moved, effect == "move" || effect == "pass and move");
    QCOMPARE(ended, effect == "result");
    QCOMPARE(accepted, effect == "feature");
    const bool passRecorded = effect == "pass accepted" || effect == "pass and move";
    // An accepted pass must be recorded at ply 1.
    QCOMPARE(game.Moves[1] == "@@@@" && passRecorded, passRecorded);
    QCOMPARE(main->Engine.PassPending, passPending && effect == "none");
    if (effect == "move")
        QCOMPARE(game.Moves[1], line.section(' ', -1).toLower());
    if (effect == "pass and move")
        QCOMPARE(game.Moves[2], QString("h7h6"));
    if (!status.isEmpty())
        QCOMPARE(main->StatusPanel1->text(), status);
    if (effect == "thinking") {
        const QRegularExpressionMatch m = main->reThinking.match(line);
        QCOMPARE(main->Engine.ThinkRes.Score, m.captured(2).toInt());
        QCOMPARE(main->Engine.ThinkRes.PV, m.captured(8));
    }
}

void TestEngineDialogue::featureReplies()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    Memo(*main, "mLog")->clear();
    // Only myname, ping and done are answered, in that order; the option and unknown pairs get no
    // reply, and the quoted name is taken whole, blank included.
    main->ProcessEngineLine("feature myname=\"Stand In 2\" ping=1 option=\"Hash -spin 16 1 4096\" odd=x done=1");
    QCOMPARE(LogLines(*main), (QStringList{"> accepted myname", "> accepted ping", "> accepted done"}));
    QCOMPARE(main->Engine.Name, QString("Stand In 2"));
    QCOMPARE(main->windowTitle(), QString("Tabok Janggi for \"Stand In 2\""));
}

void TestEngineDialogue::gameHeader_data()
{
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<int>("firstPly");
    QTest::addColumn<QStringList>("lines");
    const QString human = "[%1 \"Kim \\\"Tiger\\\" \\\\ Lee\"]";
    const QString engine = "[%1 \"Stand \\\"In\\\"\"]";
    const QStringList tail{"[Variant \"janggi\"]", "[FEN \"" + kStart + "\"]", ""};
    QTest::newRow("human plays Cho") << true << 0
                                     << QStringList{human.arg("White") + " {plays Cho}",
                                                    engine.arg("Black") + " {plays Han}"} + tail;
    QTest::newRow("human plays Han") << false << 0
                                     << QStringList{engine.arg("White") + " {plays Cho}",
                                                    human.arg("Black") + " {plays Han}"} + tail;
    QTest::newRow("Han moves first") << true << 1
                                     << QStringList{human.arg("White") + " {plays Cho}",
                                                    engine.arg("Black") + " {plays Han}"} + tail
                                            + QStringList{"1. @@@@"};
}

// Tag values are escaped for the record: a quote gets a backslash before it and a backslash is
// doubled. White is whoever plays Cho. When Han moves first, the record already holds "1. @@@@"
// for Cho, scored 0, and ply 0's snapshot stops after the tags.
void TestEngineDialogue::gameHeader()
{
    QFETCH(bool, humanIsCho);
    QFETCH(int, firstPly);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    main->Settings.PlayerName = "Kim \"Tiger\" \\ Lee";
    main->Engine.Name = "Stand \"In\"";
    GameOptions options;
    options.variant = "janggi";
    options.humanIsCho = humanIsCho;
    options.firstPly = firstPly;
    QVERIFY(StartGame(*main, options));
    QCOMPARE(GameLines(*main), lines);
    const TGame &game = main->Game;
    QCOMPARE(game.CurPly, firstPly);
    QCOMPARE(game.LastPly, firstPly);
    QCOMPARE(game.GameText[firstPly], Memo(*main, "mGame")->toPlainText());
    if (firstPly == 1) {
        QCOMPARE(game.Moves[1], QString("@@@@"));
        QCOMPARE(game.Scores[1], 0.0);
        QVERIFY(game.GameText[0].endsWith("\"]\n"));
    }
}

void TestEngineDialogue::commandIsOneLine()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    Memo(*main, "mLog")->clear();
    // Only the text before the first CR or LF is sent, so a quit or go placed after a line break
    // never reaches the engine.
    main->SendCommand(main->Engine, "setboard 9/9\nquit");
    main->SendCommand(main->Engine, "usermove h2e2\r\ngo");
    QCOMPARE(LogLines(*main), (QStringList{"> setboard 9/9", "> usermove h2e2"}));
}

// The scripted reply follows the user's move or pass, or go when the move is empty. A score of
// 100000 + n reads as mate in n moves and its negative as mated in n; exactly 100000 counts as no
// mate. A score of 100001 ends the game for the side that moved, e.g. "0-1" when the engine plays
// Han, and a result line after it changes nothing. An engine pass after a thinking line scored 0
// draws, a bare pass does not. Cho's leading pass in a game Han begins counts towards two passes
// in a row.
void TestEngineDialogue::endTest_data()
{
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<int>("firstPly");
    QTest::addColumn<QString>("userMove");  // empty: the engine moves first
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("result");  // empty: the game goes on
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("status");  // status panel 0 afterwards

    // An empty status only checks that no mate notice is on show.
    const QString goesOn;  // the status is the controls' own
    QTest::newRow("two passes in a row") << true << 0 << "@@@@" << QByteArray("echo 'move @@@@'")
                                         << "1/2-1/2" << "Draw by successive pass moves" << "Game Over";
    QTest::newRow("engine passes with score 0")
        << true << 0 << "b0c2" << QByteArray("echo '5 0 10 100 5 1000 0 @@@@'; echo 'move @@@@'") << "1/2-1/2"
        << "Draw by Bigjang or by Repetition" << "Game Over";
    QTest::newRow("engine passes without thinking") << true << 0 << "b0c2" << QByteArray("echo 'move @@@@'") << ""
                                                    << "" << goesOn;
    QTest::newRow("first ply pass is not two passes") << false << 0 << "" << QByteArray("echo 'move @@@@'") << ""
                                                      << "" << goesOn;
    QTest::newRow("Han first, engine passes at once")
        << true << 1 << "" << QByteArray("echo 'move @@@@'") << "1/2-1/2" << "Draw by successive pass moves"
        << "Game Over";
    QTest::newRow("mate in one, engine Han")
        << true << 0 << "b0c2" << QByteArray("echo '4 100001 10 100 4 1000 0 h7h6'; echo 'move h7h6'") << "0-1"
        << "Engine wins" << "Game Over";
    QTest::newRow("mate in one, engine Cho")
        << false << 0 << "" << QByteArray("echo '4 100001 10 100 4 1000 0 b0c2'; echo 'move b0c2'") << "1-0"
        << "Engine wins" << "Game Over";
    QTest::newRow("mate in three") << true << 0 << "b0c2"
                                   << QByteArray("echo '6 100003 10 100 6 1000 0 h7h6'; echo 'move h7h6'") << ""
                                   << "" << "Mate in 3 moves";
    QTest::newRow("mated in two") << true << 0 << "b0c2"
                                  << QByteArray("echo '6 -100002 10 100 6 1000 0 h7h6'; echo 'move h7h6'") << ""
                                  << "" << "Mated in 2 moves";
    QTest::newRow("exactly 100000") << true << 0 << "b0c2"
                                    << QByteArray("echo '6 100000 10 100 6 1000 0 h7h6'; echo 'move h7h6'") << ""
                                    << "" << goesOn;
    QTest::newRow("result line") << true << 0 << "b0c2" << QByteArray("echo '0-1 {Han checkmates}'") << "0-1"
                                 << "Han checkmates" << "Game Over";
    QTest::newRow("result after mate is ignored")
        << true << 0 << "b0c2"
        << QByteArray("echo '1 100001 1 1 1 1 0 h7h6'; echo 'move h7h6'; echo '1-0 {Cho wins}'") << "0-1"
        << "Engine wins" << "Game Over";
}

void TestEngineDialogue::endTest()
{
    QFETCH(bool, humanIsCho);
    QFETCH(int, firstPly);
    QFETCH(QString, userMove);
    QFETCH(QByteArray, reply);
    QFETCH(QString, result);
    QFETCH(QString, reason);
    QFETCH(QString, status);
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, reply);
    GameOptions options;
    options.humanIsCho = humanIsCho;
    options.firstPly = firstPly;
    QVERIFY(StartGame(*main, options));
    // @@@@ is sent as a pass and any other move as the user's move; with no move, the engine
    // starts.
    if (userMove == "@@@@")
        UserPass(*main);
    else if (!userMove.isEmpty())
        UserMove(*main, userMove);
    else
        EngineTurn(*main);
    // The script says its done line after the reply, and lines are handled in order, so by then
    // the whole reply has been handled.
    QVERIFY(WaitForLog(*main, "< stand-in done"));
    if (status.isEmpty())
        QVERIFY(!main->StatusPanel0->text().startsWith("Mate"));
    else
        QCOMPARE(main->StatusPanel0->text(), status);
    if (result.isEmpty()) {
        QCOMPARE(main->Game.Mode, int32_t(gmPlaying));
        QVERIFY(!GameLines(*main).last().startsWith("[Result"));
        return;
    }
    QCOMPARE(main->Game.Mode, int32_t(gmGameOver));
    QCOMPARE(GameLines(*main).last(2), (QStringList{"", QString("[Result \"%1\"] {%2}").arg(result, reason)}));
    const QStringList log = LogLines(*main);
    // The game ends exactly once, however many lines could end it.
    QCOMPARE(std::count_if(log.begin(), log.end(), [](const QString &l) { return l.startsWith("Result is "); }), 1);
    // The engine ended the game itself, or made the move that ends it: it is not told.
    QVERIFY(std::none_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith("> result "); }));
}

void TestEngineDialogue::lateLineOfOldGameIsIgnored_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("note");  // the protocol log's note of the ignored line
    QTest::newRow("move") << "move a6a5" << "ignoring move of the game before a6a5";
    QTest::newRow("thinking") << "25 8 100 5000 25 50000 0 h7h6" << "";
}

// The old game's line arrives after the new game's ping and before its pong, while the form is in
// set-up. A move is then ignored with a note, and a thinking line leaves no depth. In the move
// case, the second game's usermove gets the same move as its answer, which is then legal and
// recorded at ply 2.
void TestEngineDialogue::lateLineOfOldGameIsIgnored()
{
    QFETCH(QString, line);
    QFETCH(QString, note);
    QTemporaryDir folder;
    // The stand-in answers the first game's move only once the next game's
    // "new" has come, and every move of that game at once.
    const QByteArray say = "echo '" + line.toUtf8() + "'";
    auto main = std::make_unique<TfmMain>();
    UseEngine(*main, WriteStandInScript(folder, "late", "games=0; late=0\n",
                                        "    new) games=$((games + 1)); if [ $late = 1 ]; then " + say +
                                            "; late=0; fi ;;\n"
                                            "    usermove\\ *) if [ $games -ge 2 ]; then " + say +
                                            "; else late=1; fi ;;\n"));
    QVERIFY(StartGame(*main, GameOptions()));
    UserMove(*main, "b0c2");
    // A new game: the engine's line of the old game comes between its ping and pong.
    const int32_t ping = main->Engine.PingNo;
    QVERIFY(StartGame(*main, GameOptions()));
    const QStringList log = LogLines(*main);
    QVERIFY(log.indexOf("< " + line) >= 0);
    QVERIFY(log.indexOf("< " + line) < log.indexOf(QString("< pong %1").arg(ping)));
    if (!note.isEmpty())
        QVERIFY(log.contains(note));
    QVERIFY(!log.contains("applying move a6a5"));
    QCOMPARE(main->Game.LastPly, 0);
    QCOMPARE(main->Engine.ThinkRes.Depth, 0);
    QCOMPARE(GameLines(*main).size(), 5);

    // The first move of the new game carries no score of the old search.
    UserMove(*main, "b0c2");
    // A zero score and a bare move line show that no old thinking was kept.
    QCOMPARE(main->Game.Scores[1], 0.0);
    QCOMPARE(GameLines(*main).last(), QString("1. b0c2"));
    if (line.startsWith("move ")) {
        QVERIFY(WaitForLog(*main, "applying move a6a5"));
        QCOMPARE(main->Game.LastPly, 2);
        QCOMPARE(main->Game.Moves[2], QString("a6a5"));
    }
}

void TestEngineDialogue::resultBoxHoldsBackLaterLines()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "echo '* {Stopped}'; sleep 0.2; echo 'after the box'");
    ModalCloser closer(*main, 1000);
    QVERIFY(StartGame(*main, GameOptions()));
    UserMove(*main, "b0c2");
    QVERIFY(WaitForLog(*main, "< after the box"));
    QCOMPARE(closer.texts, QStringList{"Game is unfinished."});
    QVERIFY(closer.logWhileOpen.contains("Result is * for Stopped"));
    // Lines that come while the result box is open are handled only after it closes.
    QVERIFY(!closer.logWhileOpen.contains("< after the box"));
    QCOMPARE(GameLines(*main).last(), QString("[Result \"*\"] {Stopped}"));
}

void TestEngineDialogue::gameOverOnlyWhilePlaying_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("sent");
    QTest::newRow("setup") << int(gmSetup) << false << "";
    QTest::newRow("game over") << int(gmGameOver) << false << "";
    QTest::newRow("replay") << int(gmReplay) << false << "";
    QTest::newRow("playing") << int(gmPlaying) << true << "";
    QTest::newRow("analysis") << int(gmAnalysis) << true << "> exit";
}

// GameOver acts only in play and analysis, and in analysis it also sends exit. The one-line record
// then gains an empty line and the result line, three lines in all.
void TestEngineDialogue::gameOverOnlyWhilePlaying()
{
    QFETCH(int, mode);
    QFETCH(bool, ends);
    QFETCH(QString, sent);
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    main->Game.Mode = mode;
    Memo(*main, "mLog")->clear();
    Memo(*main, "mGame")->setPlainText("1. b0c2");
    main->GameOver("1-0", "Cho wins");
    QCOMPARE(main->Game.Mode, ends ? int32_t(gmGameOver) : int32_t(mode));
    QCOMPARE(GameLines(*main).size(), ends ? 3 : 1);
    const QStringList log = LogLines(*main);
    QCOMPARE(log.contains("Result is 1-0 for Cho wins"), ends);
    QCOMPARE(log.contains("> exit"), !sent.isEmpty());
}

void TestEngineDialogue::recordingCutsLaterPlies()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    QVERIFY(StartGame(*main, GameOptions()));
    // UserMove records each move without waiting for the engine, so the four moves fill plies 1 to
    // 4 whatever the script replies.
    for (const char *move : {"b0c2", "h7h6", "c3c4", "b9c7"})
        UserMove(*main, move);
    TGame &game = main->Game;
    QCOMPARE(GameLines(*main).mid(5), (QStringList{"1. b0c2 h7h6", "2. c3c4 b9c7"}));
    // Back at ply 2, as navigation leaves it.
    game.CurPly = 2;
    Memo(*main, "mGame")->setPlainText(game.GameText[2]);
    // The new ply takes its score and depth from the engine's current thinking: -12 at depth 7
    // shows as {-0.12/7}.
    main->Engine.ThinkRes = TThinkRes{7, -12, 0, 0, 0, 0, 0, "a3a4"};
    game.Boards[3] = ApplyMove(game.Boards[2], "a3a4");
    // Adding at ply 2 drops plies 3 and 4, so the new move is both ply 3 and the last ply.
    main->AddMoveToGame("a3a4");
    QCOMPARE(game.CurPly, 3);
    QCOMPARE(game.LastPly, 3);
    QCOMPARE(game.Scores[3], double(-0.12f));
    QCOMPARE(GameLines(*main).mid(5), (QStringList{"1. b0c2 h7h6", "2. a3a4 {-0.12/7}"}));
    QCOMPARE(main->findChild<QLabel *>("laGameIndex")->text(), QString("3/3"));
}

void TestEngineDialogue::fullRecordEndsGameUnfinished()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    ModalCloser closer(*main);
    TGame &game = main->Game;
    game.Mode = gmPlaying;
    // One ply short of a full record.
    game.CurPly = game.LastPly = kMaxPly - 1;
    // (2, 8) is h7, so h7h6 moves the Han soldier placed here to (3, 8).
    game.Boards[kMaxPly - 1].set(2, 8, pcHanSoldier);
    main->ApplyEngineMove("h7h6");
    QCOMPARE(game.LastPly, kMaxPly);
    QCOMPARE(game.Moves[kMaxPly], QString("h7h6"));
    QCOMPARE(game.Boards[kMaxPly].at(3, 8), int32_t(pcHanSoldier));
    QCOMPARE(game.Mode, int32_t(gmGameOver));
    QCOMPARE(GameLines(*main).last(), QString("[Result \"*\"] {Game record is full}"));
    QCOMPARE(closer.texts, QStringList{"Game is unfinished."});

    // With the record full, further engine moves and an accepted pass add nothing, but the pending
    // pass is still cleared.
    main->ApplyEngineMove("h6h5");
    main->Engine.PassPending = true;
    main->ProcessEngineLine("info string pass");
    QCOMPARE(game.LastPly, kMaxPly);
    QCOMPARE(game.Moves[kMaxPly], QString("h7h6"));
    QVERIFY(!main->Engine.PassPending);
}

void TestEngineDialogue::analysisThinking()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    main->Game.Mode = gmAnalysis;
    // In analysis, thinking lines go to the analysis box as depth, score over 100 and variation,
    // and the variation's first move is kept as PvMove.
    main->ProcessEngineLine("10 25 100 1000 12 10000 0 h2e2 h9g7");
    main->ProcessEngineLine("11 31 200 2000 13 10000 0 h2e2 c9d7");
    QCOMPARE(Lines(*main, "mLogAnal"), (QStringList{"10 0.25 h2e2 h9g7", "11 0.31 h2e2 c9d7"}));
    QCOMPARE(main->Game.PvMove, QString("h2e2"));
    // This info string clears both.
    main->ProcessEngineLine("info string new position");
    QVERIFY(main->Game.PvMove.isEmpty());
    QCOMPARE(Memo(*main, "mLogAnal")->toPlainText(), QString());

    // A pass in analysis hands the move to the other side only once it is taken.
    const bool humanIsCho = main->Game.HumanIsCho;
    UserPass(*main);
    QCOMPARE(main->Game.HumanIsCho, humanIsCho);
    // A thinking line may still be about the position before the pass.
    main->ProcessEngineLine("12 30 300 3000 14 10000 0 h2e2 c9d7");
    QVERIFY(main->Engine.PassPending);
    main->ProcessEngineLine(QString("pong %1").arg(main->PassPing));
    QCOMPARE(main->Game.HumanIsCho, !humanIsCho);
    QCOMPARE(main->Game.Moves[1], QString("@@@@"));
}

// The scripted engine passes straight back. The casual and traditional rules draw, while the other
// two count material. In the start position Han's extra 1.5 points decide it, 73.5 to 72; without
// one Han chariot, Han has 60.5, so that chariot counts 13 points.
void TestEngineDialogue::successivePassesByRule_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reason");
    const QString draw = "Draw by successive pass moves";
    QTest::newRow("janggicasual draws") << "janggicasual" << kStart << "1/2-1/2" << draw;
    QTest::newRow("janggitraditional draws") << "janggitraditional" << kStart << "1/2-1/2" << draw;
    QTest::newRow("janggimodern counts: Han's 1.5 wins")
        << "janggimodern" << kStart << "0-1" << "Successive pass moves: Cho 72, Han 73.5 points";
    QTest::newRow("janggi counts: Cho ahead")
        << "janggi" << "1hea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1" << "1-0"
        << "Successive pass moves: Cho 72, Han 60.5 points";
}

void TestEngineDialogue::successivePassesByRule()
{
    QFETCH(QString, variant);
    QFETCH(QString, fen);
    QFETCH(QString, result);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "echo 'move @@@@'");
    GameOptions options;
    options.variant = variant;
    options.fen = fen;
    QVERIFY(StartGame(*main, options));
    UserPass(*main);
    QVERIFY(WaitForLog(*main, "< stand-in done"));
    QCOMPARE(main->Game.Mode, int32_t(gmGameOver));
    QCOMPARE(GameLines(*main).last(), QString("[Result \"%1\"] {%2}").arg(result, reason));
}

void TestEngineDialogue::userPassAfterEnginePassEndsGame_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("hanBegins");  // else the engine passes after Switch Players
    QTest::addColumn<QByteArray>("onUserPass");  // what the stand-in says when told the user's pass
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("told");  // the engine is sent the result
    const QString count = "Successive pass moves: Cho 72, Han 73.5 points";
    const QString draw = "Draw by successive pass moves";
    QTest::newRow("janggimodern counts") << "janggimodern" << false << QByteArray() << "0-1" << count << true;
    QTest::newRow("janggi counts") << "janggi" << false << QByteArray() << "0-1" << count << true;
    QTest::newRow("janggicasual draws") << "janggicasual" << false << QByteArray() << "1/2-1/2" << draw << true;
    QTest::newRow("janggitraditional draws")
        << "janggitraditional" << false << QByteArray() << "1/2-1/2" << draw << true;
    QTest::newRow("engine knows the passes and says its result first")
        << "janggimodern" << false << QByteArray("echo '0-1 {Han wins}'") << "0-1" << count << false;
    // The engine waits in force mode: a pass that went on would be followed by "go".
    QTest::newRow("Han begins, force mode") << "janggicasual" << true << QByteArray() << "1/2-1/2" << draw << true;
}

// The engine passes in reply to "go" and is then set to the position after its
// pass, so it no longer knows of it: the user's pass right after it ends the
// game all the same, once, and the engine is told unless it has said the
// result itself. So does the user's pass after Cho's leading pass in a game
// that Han begins.
void TestEngineDialogue::userPassAfterEnginePassEndsGame()
{
    QFETCH(QString, variant);
    QFETCH(bool, hanBegins);
    QFETCH(QByteArray, onUserPass);
    QFETCH(QString, result);
    QFETCH(QString, reason);
    QFETCH(bool, told);
    QTemporaryDir folder;
    QVERIFY(WriteSnippet(folder, "on-user-pass", onUserPass));
    auto main = std::make_unique<TfmMain>();
    // Closes the best-move cache so that each engine move comes from the script.
    main->BestMoves.reset();
    main->Settings.AutoRotate = false;
    // The script passes on every go. On the user's pass it runs the row's snippet, which is empty
    // or a result line.
    UseEngine(*main, WriteStandInScript(folder, "passer", "",
                                        "    go) echo 'move @@@@' ;;\n"
                                        "    usermove\\ @@@@) . ./on-user-pass ;;\n"));
    GameOptions options;
    options.variant = variant;
    // At ply 1 Han is to move after Cho's leading pass, with the user on Han and the engine in
    // force mode.
    if (hanBegins) {
        options.fen = QString(kStart).replace(" w ", " b ");
        options.force = true;
        options.firstPly = 1;
        options.humanIsCho = false;
    }
    QVERIFY(StartGame(*main, options));
    // Back to set-up, so Begin starts the game as the menu would.
    main->Game.Mode = gmSetup;
    main->miBeginGameClick();
    // Switching players gives the engine Cho to move, and its go is answered by a pass at ply 1.
    if (!hanBegins)
        main->miSwitchPlayersClick();
    QVERIFY(testing::WaitFor([&] { return main->Game.LastPly == 1 && !main->Engine.Thinking; }));
    const int32_t passPing = main->Engine.PingNo;
    main->miCmdPassClick();
    QVERIFY(WaitForLog(*main, QString("< pong %1").arg(passPing)));
    // Whatever the program still says reaches the stand-in before this ping.
    const int32_t settled = main->Engine.PingNo++;
    main->SendCommand(main->Engine, QString("ping %1").arg(settled));
    QVERIFY(WaitForLog(*main, QString("< pong %1").arg(settled)));

    QCOMPARE(main->Game.Mode, int32_t(gmGameOver));
    QCOMPARE(GameLines(*main).last(3),
             (QStringList{"1. @@@@ @@@@", "", QString("[Result \"%1\"] {%2}").arg(result, reason)}));
    const QStringList log = LogLines(*main);
    QCOMPARE(std::count_if(log.begin(), log.end(), [](const QString &l) { return l.startsWith("Result is "); }), 1);
    // The engine is told the game is over once, and is not asked to move again.
    const QList<QByteArray> received = ReceivedLines(folder);
    const auto results = std::count_if(received.begin(), received.end(),
                                       [](const QByteArray &line) { return line.startsWith("result "); });
    QCOMPARE(results, told ? 1 : 0);
    if (told)
        QVERIFY(received.contains(QString("result %1 {%2}").arg(result, reason).toUtf8()));
    // One go when the engine was switched in, none when Han begins.
    QCOMPARE(std::count(received.begin(), received.end(), QByteArray("go")), hanBegins ? 0 : 1);
    if (hanBegins)
        return;
    // It was set to the position after its pass before the user's pass.
    const qsizetype setboard = received.indexOf("setboard " + PlacementText(main->Game.Boards[1]).toUtf8() + " b 0 1");
    QVERIFY(setboard >= 0);
    QVERIFY(setboard < received.indexOf("usermove @@@@"));
}

// With force mode and Han to move, force goes before setboard. The level line carries the ten
// timer minutes, and sd carries the depth.
void TestEngineDialogue::forceComesBeforeSetboard()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    const QString fen = "rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR b 0 1";
    GameOptions options;
    options.fen = fen;
    options.force = true;
    options.firstPly = 1;
    const int32_t ping = main->Engine.PingNo;
    QVERIFY(StartGame(*main, options));
    QCOMPARE(testing::SentCommands(*main), (QStringList{"memory 16", "cores 1", "new", "variant janggicasual",
                                                        "level 40 10 0", "sd 3", "easy", "force", "setboard " + fen,
                                                        QString("ping %1").arg(ping)}));
}

// ---- faults of the engine ----

void TestEngineDialogue::engineMovesAreChecked_data()
{
    // Each move is tested at ply 1 with Han to move, and HumanIsCho true makes the engine Han. A
    // move is taken only in play, while the engine is searching and on its turn. It must start
    // from one of the engine's pieces and not land on its own piece or on the general; taking any
    // other piece is allowed.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("thinking");
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<QString>("fen");  // the position at ply 1, Han to move
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("applied");
    const QString start = kStart;
    const QString check = "4k4/9/9/9/4r4/9/9/9/4K4/R8 w 0 1";
    QTest::newRow("the engine's move") << int(gmPlaying) << true << true << start << "h7h6" << true;
    QTest::newRow("the engine's pass") << int(gmPlaying) << true << true << start << "@@@@" << true;
    QTest::newRow("set-up mode") << int(gmSetup) << true << true << start << "h7h6" << false;
    QTest::newRow("game over") << int(gmGameOver) << true << true << start << "h7h6" << false;
    QTest::newRow("analysis") << int(gmAnalysis) << true << true << start << "h7h6" << false;
    QTest::newRow("not asked to move") << int(gmPlaying) << false << true << start << "h7h6" << false;
    QTest::newRow("out of turn") << int(gmPlaying) << true << false << start << "h7h6" << false;
    QTest::newRow("from an empty square") << int(gmPlaying) << true << true << start << "h6h5" << false;
    QTest::newRow("onto its own piece") << int(gmPlaying) << true << true << start << "h7h9" << false;
    QTest::newRow("a piece of the other side") << int(gmPlaying) << true << true << start << "b0c2" << false;
    QTest::newRow("capturing the general") << int(gmPlaying) << true << true << check << "e5e1" << false;
    QTest::newRow("taking a chariot") << int(gmPlaying) << true << true
                                      << "4k4/9/9/9/r8/9/9/9/4K4/R8 w 0 1" << "a5a0" << true;
}

// The engine's "move" lines reach the record, the board and the cache only
// when the engine is to move and the move is one of its side.
void TestEngineDialogue::engineMovesAreChecked()
{
    QFETCH(int, mode);
    QFETCH(bool, thinking);
    QFETCH(bool, humanIsCho);
    QFETCH(QString, fen);
    QFETCH(QString, move);
    QFETCH(bool, applied);
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    TGame &game = main->Game;
    game.Mode = mode;
    game.HumanIsCho = humanIsCho;
    game.FirstPly = game.CurPly = game.LastPly = 1;
    // Files a to i are columns 1 to 9, and rank 0 is row 9 counting up, so h7 is row 2, column 8.
    game.Boards[1] = testing::BoardOf(fen);
    main->Engine.Thinking = thinking;
    Memo(*main, "mLog")->clear();
    // The record ends in Cho's pass, so an applied move is appended to this line.
    Memo(*main, "mGame")->setPlainText("1. @@@@");
    main->ProcessEngineLine("move " + move);
    QCOMPARE(game.LastPly, applied ? 2 : 1);
    QCOMPARE(LogLines(*main).contains("applying move " + move), applied);
    QCOMPARE(GameLines(*main).last().endsWith(" " + move), applied);
    if (!applied) {
        QCOMPARE(game.Mode, int32_t(mode));
        // A refused move leaves a note ending with the reason as the last log line.
        QVERIFY(LogLines(*main).last().startsWith("ignoring move " + move + ": "));
    }
}

// An odd answer to a lift costs that one drag: the next lift is answered and used.
void TestEngineDialogue::unansweredLiftCostsOneDrag()
{
    QTemporaryDir folder;
    // The first lift is answered with an error and leaves the file "lifted" behind; every later
    // lift is answered with a highlight of c0.
    auto main = MakeMainWithStandIn(
        folder, "", "if [ -e lifted ]; then echo 'highlight 9/9/9/9/9/9/9/9/9/2Y6'; "
                    "else : > lifted; echo 'Error (unknown command): lift'; fi");
    QVERIFY(StartGame(*main, GameOptions()));
    const QPoint b0 = testing::ViewPointOf(*main, 9, 2);
    const QPoint c0 = testing::ViewPointOf(*main, 9, 3);
    const auto *watch = main->findChild<TEngineWatch *>();
    // Both drags lift the Cho horse on b0 and wait until no lift is open, so the error answer
    // closes the first lift too. The second drag still finds the horse on b0, so the first drop
    // was not played; only the second makes a move.
    for (int drag = 1; drag <= 2; ++drag) {
        main->BoardMouseDown(Qt::LeftButton, b0.x(), b0.y());
        QCOMPARE(main->LiftedPiece, int32_t(pcChoHorse));
        QVERIFY(testing::WaitFor([&] { return watch->OpenLifts() == 0; }));
        QCOMPARE(main->Highlights, drag == 1 ? QStringList() : QStringList{"c0"});
        main->BoardMouseUp(Qt::LeftButton, c0.x(), c0.y());
    }
    QCOMPARE(main->Game.LastPly, 1);
    QCOMPARE(main->Game.Moves[1], QString("b0c0"));
}

void TestEngineDialogue::newGameForgetsOpenLifts()
{
    QTemporaryDir folder;
    // The lift snippet sleeps, so the lift is still open when the new game is sent, and the new
    // game forgets it at once.
    auto main = MakeMainWithStandIn(folder, "", "sleep 5");
    QVERIFY(StartGame(*main, GameOptions()));
    const QPoint b0 = testing::ViewPointOf(*main, 9, 2);
    main->BoardMouseDown(Qt::LeftButton, b0.x(), b0.y());
    main->BoardMouseMove(-50, -50);
    auto *watch = main->findChild<TEngineWatch *>();
    QCOMPARE(watch->OpenLifts(), 1);
    main->EngineNewGame(main->Engine, main->Game);
    QCOMPARE(watch->OpenLifts(), 0);
}

// The engine process ends in a game: the game ends unfinished, the clocks
// stop, the game may be saved and the status keeps saying why.
void TestEngineDialogue::engineEndMidGameEndsItUnfinished()
{
    QTemporaryDir folder;
    // The script ends on the user's first move.
    auto main = MakeMainWithStandIn(folder, "exit 0");
    ModalCloser closer(*main);
    QVERIFY(StartGame(*main, GameOptions()));
    // After UpdateControls the game clock runs; it must stop once the engine ends.
    main->UpdateControls();
    QVERIFY(main->timerGame->isActive());
    UserMove(*main, "b0c2");
    QVERIFY(testing::WaitFor([&] { return !main->Engine.Connected; }));
    QCOMPARE(main->Game.Mode, int32_t(gmGameOver));
    QVERIFY(!main->Engine.Thinking);
    QVERIFY(!main->timerGame->isActive());
    QVERIFY(main->ui->miSavePGN->isEnabled());
    QCOMPARE(GameLines(*main).last(), QString("[Result \"*\"] {The engine stopped}"));
    QVERIFY(testing::WaitFor([&] { return closer.texts == QStringList{"Game is unfinished."}; }));
    QCOMPARE(main->StatusPanel0->text(), QString("Engine not connected"));
    QCOMPARE(main->StatusPanel1->text(), QString("The engine stopped"));
    // Later status updates and a cleared log leave the notice on show.
    main->UpdateGameInfo();
    main->timerGameTimer();
    Memo(*main, "mLog")->clear();
    QCOMPARE(main->StatusPanel0->text(), QString("Engine not connected"));
}

void TestEngineDialogue::engineEndAtStartLeavesNoEngine()
{
    QTemporaryDir folder;
    TfmMain main;
    // The program exits at once. The form stays in set-up, and with no engine, starting or
    // beginning a game sends nothing.
    UseEngine(main, testing::WriteScript(folder.path(), "gone", "exit 1\n"));
    QVERIFY(testing::WaitFor([&] { return !main.Engine.Connected; }));
    QCOMPARE(main.StatusPanel0->text(), QString("Engine not connected"));
    QCOMPARE(main.Game.Mode, int32_t(gmSetup));
    Memo(main, "mLog")->clear();
    main.StartFirstGame();
    main.miBeginGameClick();
    QVERIFY(Memo(main, "mLog")->toPlainText().isEmpty());
    QCOMPARE(main.Game.Mode, int32_t(gmSetup));
    QCOMPARE(main.StatusPanel0->text(), QString("Engine not connected"));
}

// A new game's ping left unanswered is reported; a late answer ends the notice.
void TestEngineDialogue::silentEngineIsReported()
{
    QTemporaryDir folder;
    TfmMain main;
    UseEngine(main, testing::WriteScript(folder.path(), "silent", "while read -r line; do :; done\n"));
    // With a 300 ms answer wait, the notice shows soon after the unanswered ping.
    main.findChild<TEngineWatch *>()->AnswerWaitMs = 300;
    const int32_t ping = main.Engine.PingNo;
    main.StartFirstGame();
    QVERIFY(testing::WaitFor([&] { return main.StatusPanel0->text() == "The engine does not answer"; }));
    QVERIFY(LogLines(main).last().startsWith("No answer to the new game's ping"));
    main.UpdateGameInfo();
    QCOMPARE(main.StatusPanel0->text(), QString("The engine does not answer"));
    // The late pong, fed straight in, clears the notice.
    main.HandleEngineLine(QString("pong %1").arg(ping));
    QCOMPARE(main.StatusPanel0->text(), QString("Click [begin] to play"));
}

// The engine refuses the user's move: the record drops it and the user moves again.
void TestEngineDialogue::refusedUserMoveIsTakenBack()
{
    QTemporaryDir folder;
    // The sourced reply uses $line to refuse whatever move it read.
    auto main = MakeMainWithStandIn(folder, "echo \"Illegal move: ${line#usermove }\"");
    QVERIFY(StartGame(*main, GameOptions()));
    UserMove(*main, "b0c2");
    QVERIFY(WaitForLog(*main, "< stand-in done"));
    const TGame &game = main->Game;
    QCOMPARE(game.LastPly, 0);
    QCOMPARE(game.CurPly, 0);
    QVERIFY(!main->Engine.Thinking);
    QCOMPARE(game.Mode, int32_t(gmPlaying));
    QCOMPARE(GameLines(*main).size(), 5);
    QVERIFY(LogLines(*main).contains("taking back the refused move b0c2"));
    // Record, index and turn go back to before the move.
    QCOMPARE(main->findChild<QLabel *>("laGameIndex")->text(), QString("0/0"));
    // A refusal of a move the engine was not told changes nothing.
    main->ProcessEngineLine("Illegal move: a3a4");
    QCOMPARE(game.LastPly, 0);
}

// Nothing the engine says puts a control character into the record or the log.
void TestEngineDialogue::engineTextLosesControlCharacters()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    QVERIFY(StartGame(*main, GameOptions()));
    // Each control character becomes one blank: ESC and BEL in the name each give a blank, and the
    // text after them stays. In the result, the vertical tab and DEL likewise give two blanks.
    main->HandleEngineLine(QString::fromUtf8("feature myname=\"Evil\x1b[31m\x07 One\" done=1"));
    QCOMPARE(main->Engine.Name, QString("Evil [31m  One"));
    main->HandleEngineLine(QString::fromUtf8("0-1 {Han\x1b[2J wins\x0b\x7f}"));
    main->HandleEngineLine(QString("4 10 5 3092 4 53310 0\t h2e2") + QChar(0) + "x");
    // Matches C0 codes other than LF, DEL and the C1 range.
    const QRegularExpression control(QStringLiteral("[\\x00-\\x09\\x0b-\\x1f\\x7f-\\x9f]"));
    for (const char *memo : {"mLog", "mGame"})
        QVERIFY2(!Memo(*main, memo)->toPlainText().contains(control), memo);
    QCOMPARE(GameLines(*main).last(), QString("[Result \"0-1\"] {Han [2J wins  }"));
    QVERIFY(!main->windowTitle().contains(control));
    QVERIFY(!main->StatusPanel1->text().contains(control));
}

// A flood of engine lines keeps the protocol log's newest lines only.
void TestEngineDialogue::protocolLogKeepsItsLatestLines()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    // 20000 short lines are followed by one of 4194304 characters. The log keeps at most 10000
    // lines, with the newest flood line just before the long one, which is cut below 10000
    // characters.
    for (int line = 1; line <= 20000; ++line)
        main->HandleEngineLine(QString("flood %1").arg(line));
    main->HandleEngineLine(QString(1 << 22, QLatin1Char('x')));
    const QStringList log = LogLines(*main);
    QVERIFY2(log.size() <= 10000, qPrintable(QString::number(log.size())));
    QCOMPARE(log.at(log.size() - 2), QString("< flood 20000"));
    QVERIFY(log.last().size() < 10000);
}

// A feature line of endless pairs gets a bounded number of replies.
void TestEngineDialogue::hostileFeatureLineIsBounded()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    QString line = "feature myname=\"Late\"";
    // Grows to at least 1 << 22 characters, about a million a=1 pairs after the name.
    while (line.size() < (1 << 22))
        line += " a=1";
    Memo(*main, "mLog")->clear();
    QElapsedTimer clock;
    clock.start();
    main->ProcessEngineLine(line);
    // Handling must finish within 10 s and send at most 100 commands, the first being the reply to
    // myname.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(main->Engine.Name, QString("Late"));
    const QStringList sent = testing::SentCommands(*main);
    QVERIFY2(sent.size() <= 100, qPrintable(QString::number(sent.size())));
    QCOMPARE(sent.first(), QString("accepted myname"));
}

// "quit" reaches the engine during the wait before the window closes.
void TestEngineDialogue::closingFlushesQuitBeforeTheWait()
{
    QTemporaryDir folder;
    auto main = MakeMainWithStandIn(folder, "");
    QVERIFY(StartGame(*main, GameOptions()));
    // In analysis mode closing asks first, and TQuestionAnswer gives Yes.
    main->Game.Mode = gmAnalysis;
    testing::TQuestionAnswer yes(QMessageBox::Yes);
    main->show();
    main->close();
    QVERIFY(yes.asked);
    // Watched without running the event loop again, which would send what
    // the program left unsent: only a flush before the wait lets the engine hear.
    QList<QByteArray> lines;
    QDeadlineTimer deadline(120000);
    // Polled with qSleep, which runs no events, for up to two minutes.
    do {
        QFile received(folder.filePath("received"));
        if (received.open(QIODevice::ReadOnly))
            lines = received.readAll().split('\n');
        if (lines.contains("quit"))
            break;
        QTest::qSleep(20);
    } while (!deadline.hasExpired());
    // The script's last lines are exit, which ends the analysis, then quit; the empty entry comes
    // from the final newline.
    QCOMPARE(lines.mid(lines.size() - 3), (QList<QByteArray>{"exit", "quit", ""}));
}

// ---- the engine's board after a search started by "go" ----

namespace {
// A stand-in engine that says the move of each search started by "go"
// without taking it into its board, as the real one does when a short search
// ends before "go" has returned. Its board is behind until a "setboard":
// meanwhile it refuses the user's moves and takes a pass as its own (and then
// waits). A search started by "usermove" keeps its board in step, and "undo"
// goes back no further than the last "setboard" or "new". It plays the moves
// of the file "moves" in turn and notes every line it reads in "received".
QString WriteLaggingStandIn(const QTemporaryDir &folder, const QByteArray &engineMoves)
{
    if (!WriteSnippet(folder, "moves", engineMoves))
        return {};
    // play() takes the first word of the move list: ${moves%% *} cuts from the first blank on, and
    // when nothing was cut, that word was the last and the list empties. history counts the plies
    // an undo can take back.
    return WriteStandInScript(folder, "lagging",
        "moves=$(cat moves); behind=0; history=0; force=0\n"
        "play() { m=${moves%% *}; if [ \"$m\" = \"$moves\" ]; then moves=''; else moves=${moves#* }; fi;"
        " echo \"move $m\"; }\n",
        "    new|setboard\\ *) behind=0; history=0 ;;\n"
        "    force) force=1 ;;\n"
        "    go) force=0; play; behind=1 ;;\n"
        "    undo) if [ $history -gt 0 ]; then history=$((history - 1));"
        " else echo 'Error (cannot undo): undo'; behind=1; fi ;;\n"
        "    usermove\\ *) move=${line#usermove }\n"
        "      if [ $behind = 1 ]; then [ \"$move\" = '@@@@' ] || echo \"Illegal move: $move\"\n"
        "      else history=$((history + 1)); [ $force = 1 ] || { play; history=$((history + 1)); }; fi ;;\n");
}

// The user's move as a drop on its target square is played.
void DropMove(TfmMain &main, const QString &move)
{
    int32_t fromRow, fromColumn, toRow, toColumn;
    // A move string that cannot be read fails the test and returns.
    QVERIFY(ReadMoveSquares(move, fromRow, fromColumn, toRow, toColumn));
    // Sets the lifted piece and its square as a mouse press would, before the drop.
    main.LiftedPiece = main.Game.Boards[main.Game.CurPly].at(fromRow, fromColumn);
    main.LiftedRow = fromRow;
    main.LiftedCol = fromColumn;
    main.PlayUserMove(toRow, toColumn, move);
}

// A game against the lagging stand-in, the best-move cache closed.
std::unique_ptr<TfmMain> StartLaggingGame(const QTemporaryDir &folder, const QByteArray &engineMoves,
                                          bool humanIsCho)
{
    auto main = std::make_unique<TfmMain>();
    // Each engine move then comes from the script, not the cache.
    main->BestMoves.reset();
    main->Settings.AutoRotate = false;
    UseEngine(*main, WriteLaggingStandIn(folder, engineMoves));
    GameOptions options;
    options.humanIsCho = humanIsCho;
    if (!StartGame(*main, options))
        return nullptr;
    main->Game.Mode = gmSetup;
    // Begin from set-up; with the engine on Cho, play starts with go.
    main->miBeginGameClick();
    return main;
}

bool WaitForPly(TfmMain &main, int32_t ply)
{
    // Enough plies and the engine idle, so the next action meets a settled form.
    return testing::WaitFor([&] { return main.Game.LastPly >= ply && !main.Engine.Thinking; });
}
}  // namespace

void TestEngineDialogue::engineBoardCatchesUpAfterGo_data()
{
    // The user's side, the engine's moves, then what the user does: a move,
    // "pass" or "switch" (Switch Players); the moves recorded in the end.
    QTest::addColumn<bool>("humanIsCho");
    QTest::addColumn<QByteArray>("engineMoves");
    QTest::addColumn<QStringList>("userActions");
    QTest::addColumn<QStringList>("record");
    // With the user on Han, Begin's go yields a3a4 without the script taking it in. The user's
    // a6a5 is legal to the script only after a setboard, and c3c4 follows.
    QTest::newRow("a move after Begin") << false << QByteArray("a3a4 c3c4") << QStringList{"a6a5"}
                                        << QStringList{"a3a4", "a6a5", "c3c4"};
    QTest::newRow("a pass after Begin") << false << QByteArray("a3a4 c3c4") << QStringList{"pass"}
                                        << QStringList{"a3a4", "@@@@", "c3c4"};
    // Switching after a3a4 and a6a5 gives the engine Cho, whose go brings c3c4. The user's c6c5
    // then needs the script set to that position.
    QTest::newRow("a move after Switch Players")
        << true << QByteArray("a6a5 c3c4 e3e4") << QStringList{"a3a4", "switch", "c6c5"}
        << QStringList{"a3a4", "a6a5", "c3c4", "c6c5", "e3e4"};
}

void TestEngineDialogue::engineBoardCatchesUpAfterGo()
{
    QFETCH(bool, humanIsCho);
    QFETCH(QByteArray, engineMoves);
    QFETCH(QStringList, userActions);
    QFETCH(QStringList, record);
    QTemporaryDir folder;
    auto main = StartLaggingGame(folder, engineMoves, humanIsCho);
    QVERIFY(main);
    TGame &game = main->Game;
    for (const QString &action : userActions) {
        // Each action waits for the engine to settle, and the log is printed on failure.
        QVERIFY2(WaitForPly(*main, game.LastPly), qPrintable(LogLines(*main).join('\n')));
        if (action == "pass")
            main->miCmdPassClick();
        else if (action == "switch")
            main->miSwitchPlayersClick();
        else
            DropMove(*main, action);
    }
    QVERIFY2(WaitForPly(*main, record.size()), qPrintable(LogLines(*main).join('\n')));
    QCOMPARE(game.Mode, int32_t(gmPlaying));
    QCOMPARE(QStringList(game.Moves.begin() + 1, game.Moves.begin() + 1 + record.size()), record);
    const QStringList log = LogLines(*main);
    QVERIFY(std::none_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith("< Illegal move"); }));
    // Only the reply to "go" costs the engine its history: one "setboard" for
    // the game, one for the position after that reply.
    const QList<QByteArray> received = ReceivedLines(folder);
    QCOMPARE(std::count_if(received.begin(), received.end(), [](const QByteArray &l) { return l.startsWith("setboard "); }),
             2);
}

// The plies are a3a4 by the user and the reply a6a5, then c3c4 on go after switching, then c6c5
// and e3e4. Ply 1 lies before the setboard sent after ply 3, and the script cannot undo past that,
// so the form must set the position itself. The game then goes on with i6i5 and g3g4, with no
// error or refusal.
void TestEngineDialogue::backHereBeforeTheEngineHistory()
{
    QTemporaryDir folder;
    auto main = StartLaggingGame(folder, "a6a5 c3c4 e3e4 g3g4", true);
    QVERIFY(main);
    TGame &game = main->Game;
    DropMove(*main, "a3a4");
    QVERIFY(WaitForPly(*main, 2));
    main->miSwitchPlayersClick();
    QVERIFY(WaitForPly(*main, 3));
    DropMove(*main, "c6c5");
    QVERIFY(WaitForPly(*main, 5));
    // Back to ply 1, before the position the engine was set to after ply 3.
    main->ShowLivePly(1);
    main->miBackHereClick();
    QCOMPARE(game.LastPly, 1);
    DropMove(*main, "i6i5");
    QVERIFY2(WaitForPly(*main, 3), qPrintable(LogLines(*main).join('\n')));
    QCOMPARE(game.Moves[3], QString("g3g4"));
    const QStringList log = LogLines(*main);
    QVERIFY(std::none_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith("< Error") || l.startsWith("< Illegal"); }));
}

int main(int argc, char *argv[])
{
    // Per-user folders in a temporary place; numbers must not follow this locale.
    QTemporaryDir home;
    // Set before QApplication so every per-user path lookup sees the temporary folder, which lives
    // until main returns.
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    // German uses a decimal comma, so expected texts such as -0.35 check that the program's
    // numbers ignore the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    TestEngineDialogue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enginedialogue.moc"
