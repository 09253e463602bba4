// The user's move with real mouse events on the board view, against the real engine.
#include "boardtesting.h"
#include "main/ubestmovecache.h"
#include "main/uenginewatch.h"
#include "mainwindowtesting.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
// Start position with a Han soldier on e4: Cho's soldier on e3 may take it or step to d3 or f3.
const char *const kTestFEN = "rhea1aehr/4k4/1c5c1/p1p3p1p/9/4p4/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1";
const QColor kYellow(255, 255, 0);
const QColor kMagenta(255, 0, 255);

// The best-move cache the form opens at start-up, written through a connection of our own.
const char *const kCacheConnection = "test-cache";
// The test position after e3xe4, Han to move.
const char *const kKeyAfterCapture = "rhea1aehr/4k4/1c5c1/p1p3p1p/9/4P4/P1P3P1P/1C5C1/4K4/RHEA1AEHR b";

bool CreateCache()
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("Tabok Janggi");
    if (!QDir().mkpath(folder))
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kCacheConnection));
    db.setDatabaseName(QDir(folder).filePath("tabok.sqlite3"));
    return db.open()
        && QSqlQuery(db).exec("CREATE TABLE IF NOT EXISTS bestmoves (pos TEXT PRIMARY KEY, ply INTEGER, score INTEGER, move TEXT)");
}

bool StoreCachedReply(const QString &key, int ply, int score, const QString &move)
{
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kCacheConnection)));
    query.prepare("INSERT OR REPLACE INTO bestmoves (pos, ply, score, move) VALUES (?, ?, ?, ?)");
    query.addBindValue(key);
    query.addBindValue(ply);
    query.addBindValue(score);
    query.addBindValue(move);
    return query.exec();
}

// Notes which game commands are enabled when the board is painted with the
// user's move on show and no reply yet.
class TControlsWhileReplyWaits : public QObject {
public:
    QStringList enabled;
    explicit TControlsWhileReplyWaits(TfmMain &form) : form(form) { form.ui->bvBoard->installEventFilter(this); }
    ~TControlsWhileReplyWaits() override { form.ui->bvBoard->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && form.Game.LastPly == 1) {
            enabled.clear();
            for (QAction *command : {form.ui->miCmdPass, form.ui->miSwitchPlayers, form.ui->miResetGame,
                                     form.ui->miBackHere, form.ui->miCmdMoveNow})
                if (command->isEnabled())
                    enabled << command->objectName();
        }
        return false;
    }

private:
    TfmMain &form;
};

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}
}  // namespace

class TestUserMove : public QObject {
    Q_OBJECT
    std::unique_ptr<TfmMain> form;
    int logMark = 0;
    int pingNumber = 0;  // of the latest SyncWithEngine

    TBoardView *View() const { return form->ui->bvBoard; }
    QPoint At(int row, int column) const { return testing::ViewPointOf(*form, row, column); }
    TEngineWatch &Watch() const { return *form->findChild<TEngineWatch *>(); }
    // The commands sent since init, without the ping that follows each lift.
    QStringList Sent() const
    {
        QStringList sent;
        QString previous;
        for (const QString &command : testing::SentSince(*form, logMark)) {
            if (!(command.startsWith(QLatin1String("ping ")) && previous.startsWith(QLatin1String("lift "))))
                sent << command;
            previous = command;
        }
        return sent;
    }
    bool LogHas(const QString &prefix) const
    {
        const QStringList lines = testing::LogLines(*form);
        return std::any_of(lines.begin() + std::min<qsizetype>(logMark, lines.size()), lines.end(),
                           [&](const QString &line) { return line.startsWith(prefix); });
    }
    // Sends a ping and waits for its answer: everything the engine said before is handled.
    bool SyncWithEngine()
    {
        pingNumber = form->Engine.PingNo;
        return testing::SyncWithEngine(*form);
    }
    void UseBoard(int boardSize, bool upright)
    {
        form->Settings.BoardSize = boardSize;
        form->ApplyBoardSize();
        QVERIFY(form->LoadPictures());
        form->Game.BoardUpright = upright;
        form->DrawBoard(form->Game.Boards[form->Game.CurPly]);
        form->FormPaint();
        QCoreApplication::processEvents();
    }
    // Presses on e3 and waits for the engine's targets.
    void LiftSoldierOnE3()
    {
        QTest::mousePress(View(), Qt::LeftButton, {}, At(6, 5));
        QCOMPARE(form->LiftedPiece, int(pcChoSoldier));
        QVERIFY(testing::WaitFor([&] { return !form->Highlights.isEmpty(); }, 10000));
        QCOMPARE(Sorted(form->Highlights), QStringList({"d3", "e4", "f3"}));
    }
    QImage StartPicture()
    {
        const QImage saved = form->BoardBuffer;
        form->DrawBoard(testing::BoardOf(QLatin1String(kTestFEN)));
        const QImage start = form->BoardBuffer;
        form->BoardBuffer = saved;
        return start;
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { form.reset(); }
    void liftSendsLiftAndTheAnswerPutsRings_data();
    void liftSendsLiftAndTheAnswerPutsRings();
    void legalDropSendsPutAndTheMove_data();
    void legalDropSendsPutAndTheMove();
    void moveThatFillsTheRecordAsksNoReply();
    void refusedDropSendsNothing_data();
    void refusedDropSendsNothing();
    void leavingTheBoardCancelsTheDrag();
    void rightButtonDoesNotEndTheDrag();
    void pressesThatLiftNothing_data();
    void pressesThatLiftNothing();
    void humanPlayingHanLiftsHanPieces();
    void lateHighlightForAnEarlierLiftIsIgnored();
    void highlightDiagrams_data();
    void highlightDiagrams();
    void cachedReply_data();
    void cachedReply();
    void refusedCachedReplyIsTakenBack();
    void dragEndsWhenTheGameEnds();
    void liftDuringAnalysisIsAnswered();
    void thinkingDuringADragLeavesNoGhost();
};

void TestUserMove::initTestCase()
{
    QVERIFY(CreateCache());
    form = std::make_unique<TfmMain>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY2(form->Engine.Connected, "the real engine does not start");
    // The clocks stand still here: the expected "time"/"otim" values are exact.
    form->timerGame->blockSignals(true);
}

// A fresh game on the engine in the test position, the human playing Cho.
void TestUserMove::init()
{
    for (const char *command : {"new", "variant janggimodern", "level 40 10 0", "sd 1", "easy"})
        form->SendCommand(form->Engine, QLatin1String(command));
    form->SendCommand(form->Engine, QStringLiteral("setboard ") + QLatin1String(kTestFEN));
    QVERIFY(SyncWithEngine());
    QCOMPARE(Watch().OpenLifts(), 0);
    TGame &game = form->Game;
    game.Mode = gmPlaying;
    game.FirstPly = game.CurPly = game.LastPly = 0;
    game.HumanIsCho = true;
    game.ChoClock = 59000;
    game.HanClock = 61000;
    game.Boards[0] = testing::BoardOf(QLatin1String(kTestFEN));
    game.Boards[1] = TBoard();
    form->Engine.Thinking = form->Engine.ForceMode = form->Engine.PassPending = false;
    form->Engine.Connected = true;
    form->LiftedPiece = 0;
    form->Highlights.clear();
    UseBoard(0, true);
    logMark = testing::LogLines(*form).size();
}

void TestUserMove::liftSendsLiftAndTheAnswerPutsRings_data()
{
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<bool>("upright");
    QTest::newRow("100% upright") << 0 << true;
    QTest::newRow("200% upright") << 3 << true;
    QTest::newRow("150% turned") << 2 << false;
}

void TestUserMove::liftSendsLiftAndTheAnswerPutsRings()
{
    QFETCH(int, boardSize);
    QFETCH(bool, upright);
    UseBoard(boardSize, upright);
    LiftSoldierOnE3();
    QCOMPARE(Sent(), QStringList({"lift e3"}));
    QCOMPARE(form->StatusPanel1->text().split(','), form->Highlights);
    // The piece follows the mouse to i5, away from the rings.
    QTest::mouseMove(View(), At(4, 9));
    QCoreApplication::processEvents();
    const QImage shown = View()->grab().toImage();
    auto ringPixel = [&](int row, int column) {
        return form->SquareRect(row, column).topLeft() + QPoint(form->HalfSquare + 7, form->HalfSquare) + QPoint(8, 8);
    };
    QCOMPARE(shown.pixelColor(ringPixel(5, 5)), kMagenta);  // e4 holds a Han soldier
    QCOMPARE(shown.pixelColor(ringPixel(6, 4)), kYellow);   // d3 is empty
    QCOMPARE(shown.pixelColor(ringPixel(6, 6)), kYellow);   // f3 is empty
    QVERIFY(shown.pixelColor(ringPixel(5, 3)) != kYellow);  // c4 is no target
    // The lifted piece is gone from e3 and drawn under the mouse.
    const QRect e3 = form->SquareRect(6, 5).translated(8, 8);
    QCOMPARE(shown.copy(e3), form->BoardPicture.copy(e3.translated(-8, -8)).convertToFormat(shown.format()));
    const QRect underMouse = form->LiftedPieceRect();
    QVERIFY(shown.copy(underMouse) != form->BoardBuffer.copy(underMouse.translated(-8, -8)).convertToFormat(shown.format()));
    // Dropping it back on its own square is refused.
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(6, 5));
    QCOMPARE(form->LiftedPiece, 0);
    QCOMPARE(form->StatusPanel1->text(), QStringLiteral("< Illegal move: e3e3 of P"));
    QCOMPARE(Sent(), QStringList({"lift e3"}));
    QVERIFY(form->Highlights.isEmpty());
}

void TestUserMove::legalDropSendsPutAndTheMove_data()
{
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<bool>("forceMode");
    QTest::addColumn<QString>("target");
    QTest::newRow("capture, 100% upright") << 0 << true << false << "e4";
    QTest::newRow("step aside, 200% turned") << 3 << false << false << "d3";
    QTest::newRow("engine in force mode") << 1 << true << true << "f3";
}

void TestUserMove::legalDropSendsPutAndTheMove()
{
    QFETCH(int, boardSize);
    QFETCH(bool, upright);
    QFETCH(bool, forceMode);
    QFETCH(QString, target);
    if (forceMode) {
        form->SendCommand(form->Engine, QStringLiteral("force"));
        form->Engine.ForceMode = true;
        logMark = testing::LogLines(*form).size();
    }
    UseBoard(boardSize, upright);
    LiftSoldierOnE3();
    const int row = 9 - target[1].digitValue(), column = FileLetterToIndex(target[0]);
    QTest::mouseMove(View(), At(row, column));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(row, column));
    QStringList expected = {"lift e3", "put " + target, "time 61000", "otim 59000", "usermove e3" + target};
    if (forceMode)
        expected << "go";
    QCOMPARE(Sent(), expected);
    QCOMPARE(form->LiftedPiece, 0);
    QVERIFY(form->Highlights.isEmpty());
    QVERIFY(form->Engine.Thinking);
    QVERIFY(!form->Engine.ForceMode);
    TBoard after = form->Game.Boards[0];
    after.set(6, 5, pcEmpty);
    after.set(row, column, pcChoSoldier);
    QCOMPARE(form->Game.Boards[1], after);
    // The board picture shows the move made.
    const QImage shownBuffer = form->BoardBuffer;
    form->DrawBoard(after);
    QCOMPARE(shownBuffer, form->BoardBuffer);
    QVERIFY2(testing::WaitFor([&] { return LogHas("< move "); }, 30000), "the engine did not reply");
}

// The user's move at ply 1000 fills the record and ends the game: the engine
// hears the drop but is neither told the move nor asked to reply.
void TestUserMove::moveThatFillsTheRecordAsksNoReply()
{
    QString hanToMove = QLatin1String(kTestFEN);
    hanToMove.replace(QLatin1String(" w "), QLatin1String(" b "));
    // In force mode: an engine playing Han would search at once.
    form->SendCommand(form->Engine, QStringLiteral("force"));
    form->SendCommand(form->Engine, QStringLiteral("setboard ") + hanToMove);
    QVERIFY(SyncWithEngine());
    TGame &game = form->Game;
    game.HumanIsCho = false;
    game.CurPly = game.LastPly = kMaxPly - 1;
    game.Boards[kMaxPly - 1] = game.Boards[0];
    form->DrawBoard(game.Boards[kMaxPly - 1]);
    logMark = testing::LogLines(*form).size();
    testing::TQuestionAnswer unfinished(QMessageBox::Ok);
    QTest::mousePress(View(), Qt::LeftButton, {}, At(5, 5));  // Han's soldier on e4
    QVERIFY(testing::WaitFor([&] { return form->Highlights.contains(QStringLiteral("e3")); }, 10000));
    QTest::mouseMove(View(), At(6, 5));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(6, 5));
    QVERIFY(unfinished.asked);
    QCOMPARE(unfinished.text, QStringLiteral("Game is unfinished."));
    QCOMPARE(game.LastPly, kMaxPly);
    QCOMPARE(game.Moves[kMaxPly], QStringLiteral("e4e3"));
    QCOMPARE(game.Mode, int32_t(gmGameOver));
    QVERIFY(!form->Engine.Thinking);
    QVERIFY(SyncWithEngine());
    QCOMPARE(Sent(), QStringList({"lift e4", "put e3", QStringLiteral("ping %1").arg(pingNumber)}));
    QVERIFY(!LogHas(QStringLiteral("< move ")));
}

void TestUserMove::refusedDropSendsNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("waitForTargets");
    QTest::newRow("unmarked square") << "e5" << true;
    QTest::newRow("lift square") << "e3" << true;
    QTest::newRow("before the engine answered") << "e4" << false;
}

void TestUserMove::refusedDropSendsNothing()
{
    QFETCH(QString, target);
    QFETCH(bool, waitForTargets);
    if (waitForTargets)
        LiftSoldierOnE3();
    else
        QTest::mousePress(View(), Qt::LeftButton, {}, At(6, 5));
    const int row = 9 - target[1].digitValue(), column = FileLetterToIndex(target[0]);
    QTest::mouseMove(View(), At(row, column));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(row, column));
    QCOMPARE(form->LiftedPiece, 0);
    QCOMPARE(form->StatusPanel1->text(), "< Illegal move: e3" + target + " of P");
    QCOMPARE(form->BoardBuffer, StartPicture());
    QVERIFY(SyncWithEngine());
    QCOMPARE(Sent(), QStringList({"lift e3", QStringLiteral("ping %1").arg(pingNumber)}));
    QVERIFY(form->Highlights.isEmpty());
    QVERIFY(!form->Engine.Thinking);
}

void TestUserMove::leavingTheBoardCancelsTheDrag()
{
    LiftSoldierOnE3();
    QTest::mouseMove(View(), QPoint(3, 40));
    QCOMPARE(form->LiftedPiece, 0);
    QVERIFY(form->Highlights.isEmpty());
    QCOMPARE(form->BoardBuffer, StartPicture());
    // Coming back does not resume the drag.
    QTest::mouseMove(View(), At(5, 5));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
    QCOMPARE(form->LiftedPiece, 0);
    QCOMPARE(Sent(), QStringList({"lift e3"}));
}

void TestUserMove::rightButtonDoesNotEndTheDrag()
{
    LiftSoldierOnE3();
    QTest::mouseRelease(View(), Qt::RightButton, {}, At(5, 5));
    QCOMPARE(form->LiftedPiece, int(pcChoSoldier));
    QCOMPARE(Sent(), QStringList({"lift e3"}));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(6, 4));
    QCOMPARE(Sent().mid(0, 2), QStringList({"lift e3", "put d3"}));
}

void TestUserMove::pressesThatLiftNothing_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("button");
    QTest::newRow("empty square") << "" << 5 << 4 << int(Qt::LeftButton);
    QTest::newRow("enemy piece") << "" << 5 << 5 << int(Qt::LeftButton);
    QTest::newRow("right button") << "" << 6 << 5 << int(Qt::RightButton);
    QTest::newRow("off the board") << "" << -1 << -1 << int(Qt::LeftButton);
    QTest::newRow("engine thinking") << "thinking" << 6 << 5 << int(Qt::LeftButton);
    QTest::newRow("earlier ply on show") << "earlier ply" << 6 << 5 << int(Qt::LeftButton);
    QTest::newRow("set-up mode") << "setup" << 6 << 5 << int(Qt::LeftButton);
    QTest::newRow("replay mode") << "replay" << 6 << 5 << int(Qt::LeftButton);
    QTest::newRow("game over") << "game over" << 6 << 5 << int(Qt::LeftButton);
    QTest::newRow("pass waiting for the engine") << "pass pending" << 6 << 5 << int(Qt::LeftButton);
    QTest::newRow("record full") << "record full" << 6 << 5 << int(Qt::LeftButton);
    QTest::newRow("no engine") << "no engine" << 6 << 5 << int(Qt::LeftButton);
}

void TestUserMove::pressesThatLiftNothing()
{
    QFETCH(QString, condition);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, button);
    TGame &game = form->Game;
    if (condition == "thinking")
        form->Engine.Thinking = true;
    if (condition == "earlier ply") {
        game.LastPly = 2;
        game.Boards[2] = game.Boards[1] = game.Boards[0];
    }
    if (condition == "setup")
        game.Mode = gmSetup;
    if (condition == "replay")
        game.Mode = gmReplay;
    if (condition == "game over")
        game.Mode = gmGameOver;
    if (condition == "pass pending")
        form->Engine.PassPending = true;
    if (condition == "record full") {
        game.CurPly = game.LastPly = kMaxPly;
        game.Boards[kMaxPly] = game.Boards[0];
    }
    if (condition == "no engine")
        form->Engine.Connected = false;
    const QPoint point = row < 0 ? QPoint(2, 2) : At(row, column);
    QTest::mousePress(View(), Qt::MouseButton(button), {}, point);
    QTest::mouseRelease(View(), Qt::MouseButton(button), {}, point);
    form->Engine.Connected = true;
    QCOMPARE(form->LiftedPiece, 0);
    QCOMPARE(Sent(), QStringList());
    QCOMPARE(form->BoardBuffer, StartPicture());
}

void TestUserMove::humanPlayingHanLiftsHanPieces()
{
    form->Game.HumanIsCho = false;
    QTest::mousePress(View(), Qt::LeftButton, {}, At(6, 5));  // Cho's soldier
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(6, 5));
    QCOMPARE(Sent(), QStringList());
    QTest::mousePress(View(), Qt::LeftButton, {}, At(1, 5));  // Han's general
    QCOMPARE(form->LiftedPiece, int(pcHanGeneral));
    QCOMPARE(Sent(), QStringList({"lift e8"}));
    QTest::mouseMove(View(), QPoint(3, 3));
    QCOMPARE(form->LiftedPiece, 0);
}

// A drop before the answer, then a new lift: the first answer, arriving late,
// must not mark squares for the second piece.
void TestUserMove::lateHighlightForAnEarlierLiftIsIgnored()
{
    QTest::mousePress(View(), Qt::LeftButton, {}, At(6, 5));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
    QCOMPARE(form->StatusPanel1->text(), QStringLiteral("< Illegal move: e3e4 of P"));
    QTest::mousePress(View(), Qt::LeftButton, {}, At(6, 3));
    QCOMPARE(Watch().OpenLifts(), 2);
    QVERIFY(testing::WaitFor([&] { return Watch().OpenLifts() == 0; }, 10000));
    QCOMPARE(Sorted(form->Highlights), QStringList({"b3", "c4", "d3"}));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(6, 4));
    QCOMPARE(Sent().mid(0, 3), QStringList({"lift e3", "lift c3", "put d3"}));
}

void TestUserMove::highlightDiagrams_data()
{
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<int>("pendingLifts");
    QTest::addColumn<QStringList>("squares");
    QTest::newRow("row 7, column 5") << "9/9/9/9/9/9/9/4Y4/9/9" << 1 << QStringList{"e2"};
    QTest::newRow("both corners of the top row") << "Y7Y/9/9/9/9/9/9/9/9/9" << 1 << QStringList{"a9", "i9"};
    QTest::newRow("zero marks a square") << "9/9/9/9/9/9/9/9/9/0y7" << 1 << QStringList{"a0", "b0"};
    QTest::newRow("past the ninth column") << "9Y/8YY/9/9/9/9/9/9/9/9" << 1 << QStringList{"i8"};
    QTest::newRow("past the tenth row") << "9/9/9/9/9/9/9/9/9/Y8/Y8" << 1 << QStringList{"a0"};
    QTest::newRow("unasked") << "Y8/9/9/9/9/9/9/9/9/9" << 0 << QStringList{};
    QTest::newRow("for an earlier lift") << "Y8/9/9/9/9/9/9/9/9/9" << 2 << QStringList{};
}

void TestUserMove::highlightDiagrams()
{
    QFETCH(QString, diagram);
    QFETCH(int, pendingLifts);
    form->LiftedPiece = pcChoChariot;
    for (int lift = 1; lift <= pendingLifts; ++lift)
        Watch().LiftSent(-lift);
    form->ProcessHighlight(diagram);
    QTEST(form->Highlights, "squares");
    form->LiftedPiece = 0;
    Watch().Clear();
}

void TestUserMove::cachedReply_data()
{
    QTest::addColumn<int>("ply");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("played");
    QTest::newRow("searched as deep as asked") << 20 << "a6a5" << true;
    QTest::newRow("searched less deep") << 19 << "a6a5" << false;
    QTest::newRow("not a move of Han's") << 25 << "e4e5" << false;
    QTest::newRow("a pass") << 25 << "@@@@" << false;
    QTest::newRow("off the board") << 25 << "a6a:" << false;
}

// After the user's move a usable cached reply is played at once, with the
// engine kept in force mode and told both moves; anything else is a miss.
void TestUserMove::cachedReply()
{
    QVERIFY2(form->BestMoves && form->BestMoves->IsOpen(), "the best-move cache is not open");
    QFETCH(int, ply);
    QFETCH(QString, reply);
    QFETCH(bool, played);
    QVERIFY(StoreCachedReply(QLatin1String(kKeyAfterCapture), ply, 35, reply));
    form->Engine.SearchDepth = 20;
    LiftSoldierOnE3();
    TControlsWhileReplyWaits waiting(*form);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
    // While a cached reply waits, only Move Now of the game commands is offered.
    if (played)
        QCOMPARE(waiting.enabled, (QStringList{"miCmdMoveNow"}));
    QStringList expected = {"lift e3", "put e4"};
    if (played)
        expected << "force";
    expected << "time 61000" << "otim 59000" << "usermove e3e4";
    if (played)
        expected << "time 60950" << "otim 59000" << "usermove " + reply;
    QCOMPARE(Sent(), expected);
    QCOMPARE(form->Engine.ForceMode, played);
    QCOMPARE(LogHas("cached best move "), played);
    if (played) {
        // The reply is recorded with the cached score, as if the engine had said it.
        QCOMPARE(form->Game.Moves[form->Game.LastPly], reply);
        QCOMPARE(form->Game.Scores[form->Game.LastPly], double(35 / 100.0f));
    }
}

// A cached reply the engine refuses is taken back, and the engine then moves itself.
void TestUserMove::refusedCachedReplyIsTakenBack()
{
    QVERIFY2(form->BestMoves && form->BestMoves->IsOpen(), "the best-move cache is not open");
    // A Han soldier move the local test passes but the rules forbid: two steps.
    QVERIFY(StoreCachedReply(QLatin1String(kKeyAfterCapture), 25, 35, "a6a4"));
    form->Engine.SearchDepth = 20;
    LiftSoldierOnE3();
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
    QVERIFY2(testing::WaitFor([&] { return LogHas("taking back the refused move a6a4"); }, 30000),
             qPrintable(testing::LogLines(*form).join('\n')));
    // On a loaded machine the engine's own reply may already have followed the take-back.
    QVERIFY(form->Game.LastPly == 1 || (form->Game.LastPly == 2 && form->Game.Moves[2] != "a6a4"));
    QVERIFY(Sent().contains("go"));
    QVERIFY2(testing::WaitFor([&] { return form->Game.LastPly == 2; }), "the engine did not move");
    const QString reply = form->Game.Moves[2];
    QVERIFY(reply != "a6a4");
    QCOMPARE(form->Game.Boards[2], ApplyMove(form->Game.Boards[1], reply));
    QVERIFY(form->ui->mGame->toPlainText().contains("1. e3e4 " + reply));
    QVERIFY(!form->ui->mGame->toPlainText().contains("a6a4"));
    QCOMPARE(form->Game.Mode, int32_t(gmPlaying));
    // The refused reply left the cache: the position holds the engine's own reply, if any.
    int32_t ply = 0;
    int32_t score = 0;
    QString stored;
    if (form->BestMoves->LookupBestMove(QLatin1String(kKeyAfterCapture), ply, score, stored))
        QCOMPARE(stored, reply);
}

// The game ends while a piece is in hand: the piece goes back and its drop sends nothing.
void TestUserMove::dragEndsWhenTheGameEnds()
{
    LiftSoldierOnE3();
    form->GameOver(QStringLiteral("0-1"), QStringLiteral("Han wins"));
    QCOMPARE(form->LiftedPiece, 0);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
    QCOMPARE(Sent(), QStringList({"lift e3"}));
    QCOMPARE(form->Game.LastPly, 0);
    QCOMPARE(form->BoardBuffer, StartPicture());
}

// The engine answers a lift and the ping after it while it analyses.
void TestUserMove::liftDuringAnalysisIsAnswered()
{
    form->Game.Mode = gmAnalysis;
    form->SendCommand(form->Engine, QStringLiteral("analyze"));
    LiftSoldierOnE3();
    QVERIFY(testing::WaitFor([&] { return Watch().OpenLifts() == 0; }));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
    QCOMPARE(form->Game.Moves[1], QString("e3e4"));
    form->SendCommand(form->Engine, QStringLiteral("exit"));
}

// In analysis the engine's thinking lines arrive while the user drags: they
// change the arrows only. The lifted piece shows once, under the mouse, and
// after the drop its old square is empty.
void TestUserMove::thinkingDuringADragLeavesNoGhost()
{
    form->SendCommand(form->Engine, QStringLiteral("force"));  // the engine only takes note of the move
    logMark = testing::LogLines(*form).size();
    form->Game.Mode = gmAnalysis;
    form->Game.PvMove.clear();
    LiftSoldierOnE3();
    QTest::mouseMove(View(), At(4, 9));
    form->HandleEngineLine(QStringLiteral("6 31 20 9000 6 4000 0 c3c4 c6c5"));
    QCOMPARE(form->Game.PvMove, QString("c3c4"));
    QCoreApplication::processEvents();
    const QRect e3 = form->SquareRect(6, 5);
    QCOMPARE(form->BoardBuffer.copy(e3), form->BoardPicture.copy(e3).convertToFormat(form->BoardBuffer.format()));
    const QImage shown = View()->grab().toImage();
    QCOMPARE(shown.copy(e3.translated(8, 8)), form->BoardPicture.copy(e3).convertToFormat(shown.format()));

    QTest::mouseMove(View(), At(6, 4));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(6, 4));
    QCOMPARE(Sent().mid(0, 2), QStringList({"lift e3", "put d3"}));
    const QImage afterDrop = form->BoardBuffer;
    form->DrawBoard(form->Game.Boards[1]);
    QCOMPARE(afterDrop, form->BoardBuffer);
    QVERIFY(SyncWithEngine());
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestUserMove)
#include "tst_usermove.moc"
