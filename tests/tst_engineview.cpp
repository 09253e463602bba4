// What the window shows of the engine's answers: the mark of a pass, a
// refused pass, the analysis list. A scripted stand-in engine answers, so
// that nothing else (a real engine's own move) repaints meanwhile.
#include "boardtesting.h"
#include "startuptesting.h"
#include "main/uenginewatch.h"

#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <memory>

namespace {
const QColor kGrey(128, 128, 128);

// Answers pings, marks e4 for every lift and runs the shell snippet of the
// file "reply" beside it on "usermove", "undo" and "analyze". What a snippet
// leaves in after_ping is said right after the next pong. A snippet that sets
// hold has the next ping answered only together with the one after it.
const char *const kStandIn =
    "while IFS= read -r line; do\n"
    "  case \"$line\" in\n"
    "    ping\\ *) if [ \"$hold\" = 1 ]; then hold=; held=\"pong ${line#ping }\"; continue; fi\n"
    "      if [ -n \"$held\" ]; then echo \"$held\"; held=; fi\n"
    "      echo \"pong ${line#ping }\"; printf '%s' \"$after_ping\"; after_ping= ;;\n"
    "    lift\\ *) echo 'highlight 9/9/9/9/9/4Y4/9/9/9/9' ;;\n"
    "    usermove\\ *|undo|analyze) . \"$(dirname \"$0\")/reply\" ;;\n"
    "    quit) exit 0 ;;\n"
    "  esac\n"
    "done\n";
}  // namespace

class TestEngineView : public QObject {
    Q_OBJECT
    QTemporaryDir programFolder;
    std::unique_ptr<TfmMain> form;

    void Reply(const QByteArray &snippet)
    {
        QFile file(programFolder.filePath("reply"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(snippet + "\n:\n");
    }
    // The board as the screen shows it, in BoardBuffer coordinates.
    QImage BoardOnScreen() const
    {
        const QImage window = form->screen()->grabWindow(form->winId()).toImage();
        const QPoint origin = form->ui->bvBoard->mapTo(form.get(), QPoint(8, 8));
        return window.copy(QRect(origin, form->BoardBuffer.size()));
    }
    QStringList AnalysisLines() const
    {
        return form->ui->mLogAnal->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    bool Logged(const QString &line) const { return testing::ProtocolLines(*form).contains(line); }
    // The user drags Cho's soldier from e3 to e4, the square the stand-in marks.
    void DragE3ToE4()
    {
        TBoardView *view = form->ui->bvBoard;
        QTest::mousePress(view, Qt::LeftButton, {}, testing::ViewPointOf(*form, 6, 5));
        QVERIFY(testing::WaitFor([&] { return !form->Highlights.isEmpty(); }, 10000));
        QTest::mouseMove(view, testing::ViewPointOf(*form, 5, 5));
        QTest::mouseRelease(view, Qt::LeftButton, {}, testing::ViewPointOf(*form, 5, 5));
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void passShowsItsMarkAtOnce();
    void refusedPassStaysOnShow();
    void analysisListHoldsThePositionOnShow();
    void analysisListFollowsTheNewestLine();
    void analysisShowsNoLineOfThePositionBefore();
};

void TestEngineView::initTestCase()
{
    QVERIFY(testing::MakeFolderWithoutEngine(programFolder.path()));
    QVERIFY(!testing::WriteScript(programFolder.path(), "stockfish", kStandIn).isEmpty());
    Reply(":");
    TfmMain::SetProgramFolder(programFolder.path());
    form = std::make_unique<TfmMain>();
    TfmMain::SetProgramFolder(QString());
    QVERIFY(form->Engine.Connected);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->timerGame->blockSignals(true);
}

void TestEngineView::cleanupTestCase() { form.reset(); }

// A game of janggicasual from the start, the human playing Cho.
void TestEngineView::init()
{
    // The stand-in answers all that the test before sent with the old script.
    QVERIFY(testing::SyncWithEngine(*form));
    Reply(":");
    form->ResetGameState(true);
    form->Game.Variant = QStringLiteral("janggicasual");
    form->Game.Boards[0] = testing::BoardOf(QLatin1String(kStartFEN));
    form->Game.Mode = gmPlaying;
    form->Engine.ThinkRes = TThinkRes();
    form->findChild<TEngineWatch *>()->Clear();
    form->RedrawLiveBoard();
    form->UpdateControls();
}

// The human playing Han passes after Cho's h2e2: once the engine takes the
// pass, the mark circles Han's general and the arrow of h2e2 is gone.
void TestEngineView::passShowsItsMarkAtOnce()
{
    TGame &game = form->Game;
    game.HumanIsCho = false;
    game.Boards[1] = ApplyMove(game.Boards[0], QStringLiteral("h2e2"));
    game.Moves[1] = QStringLiteral("h2e2");
    game.CurPly = game.LastPly = 1;
    form->RedrawLiveBoard();
    form->FormPaint();
    const QPoint arrowMiddle = (testing::CellCentre(*form, QPoint(7, 7)) + testing::CellCentre(*form, QPoint(4, 7))) / 2;
    QVERIFY(testing::WaitFor([&] { return BoardOnScreen().pixelColor(arrowMiddle) == kGrey; }, 5000));

    form->miCmdPassClick();
    QVERIFY(testing::WaitFor([&] { return game.LastPly == 2; }, 10000));
    // Han's general on e8: screen cell (4, 1); the mark's top is PieceOffset above its centre.
    const QPoint markTop(4 * form->SquareSize + form->HalfSquare, form->SquareSize);
    QVERIFY2(testing::WaitFor([&] { return BoardOnScreen().pixelColor(markTop) == kGrey; }, 5000),
             "the pass mark is not on the screen");
    QVERIFY(BoardOnScreen().pixelColor(arrowMiddle) != kGrey);
}

// The engine refuses a pass in check with "Illegal move: @@@@"; the answer
// to the ping that followed the pass must not replace it in the status bar.
void TestEngineView::refusedPassStaysOnShow()
{
    Reply("case \"$line\" in *@@@@) echo 'Illegal move: @@@@' ;; esac");
    const int32_t ping = form->Engine.PingNo;
    form->miCmdPassClick();
    QVERIFY(testing::WaitFor([&] { return Logged(QStringLiteral("< pong %1").arg(ping)); }, 10000));
    QVERIFY(Logged("< Illegal move: @@@@"));
    QCOMPARE(form->StatusPanel1->text(), QStringLiteral("< Illegal move: @@@@"));
    QVERIFY(!form->Engine.PassPending);
    QCOMPARE(form->Game.LastPly, 0);
    // Later lines show again.
    form->SendCommand(form->Engine, QStringLiteral("ping 999"));
    QVERIFY(testing::WaitFor([&] { return form->StatusPanel1->text() == QLatin1String("< pong 999"); }, 10000));
}

// Each position sent to the engine in analysis starts the list afresh: after
// the user's move and after Back Here only lines of the position on show remain.
void TestEngineView::analysisListHoldsThePositionOnShow()
{
    form->Game.Mode = gmSetup;
    Reply("case \"$line\" in\n"
          "  analyze) echo '1 10 0 1 1 1 0 c3c4'; echo '2 12 0 1 2 1 0 c3c4 a6a5' ;;\n"
          "  *e3e4) after_ping='1 -20 0 1 1 1 0 a6a5\n' ;;\n"
          "esac");
    form->miAnalyzeClick();
    QVERIFY(testing::WaitFor([&] { return AnalysisLines().size() == 2; }, 10000));
    QCOMPARE(form->Game.PvMove, QString("c3c4"));

    DragE3ToE4();
    QCOMPARE(form->Game.LastPly, 1);
    QVERIFY(testing::WaitFor([&] { return !AnalysisLines().isEmpty(); }, 10000));
    QCOMPARE(AnalysisLines(), QStringList{"1 -0.20 a6a5"});
    QCOMPARE(form->Game.PvMove, QString("a6a5"));

    form->miPrevMoveClick();
    form->miBackHereClick();
    QCOMPARE(form->Game.LastPly, 0);
    QCOMPARE(AnalysisLines(), QStringList());
    QCOMPARE(form->Game.PvMove, QString());
    form->ui->mLogAnal->hide();
}

// An analysing engine told a new position still says the last line of its
// search before, and after each "undo" one of the position in between: only
// the lines of the position on the board are shown, as list, arrow, score and
// status.
void TestEngineView::analysisShowsNoLineOfThePositionBefore()
{
    form->Game.Mode = gmSetup;
    // Each stale line holds back the pong that makes the next lines current.
    Reply("case \"$line\" in\n"
          "  analyze) undos=0; echo '5 30 0 1 1 1 0 c3c4 a6a5' ;;\n"
          "  *e3e4) echo '6 31 0 1 1 1 0 c3c4 a6a5'; hold=1; after_ping='1 -20 0 1 1 1 0 a6a5\n' ;;\n"
          "  *@@@@) echo '2 -22 0 1 1 1 0 a6a5 c3c4'; hold=1; after_ping='1 15 0 1 1 1 0 g3g4\n' ;;\n"
          "  undo) undos=$((undos + 1)); hold=1\n"
          "    if [ $undos = 1 ]; then echo '2 16 0 1 1 1 0 g3g4 a6a5'\n"
          "    else echo '1 -25 0 1 1 1 0 i6i5'; after_ping='3 12 0 1 1 1 0 c3c4\n'; fi ;;\n"
          "esac");
    // While the stale line is the latest, it is nowhere on show; once the
    // held pong has come, the list shows only the line given.
    const auto shows = [this](const QString &stale, const QString &line, const QString &pvMove, int32_t depth) {
        if (!stale.isEmpty()) {
            if (!testing::WaitFor([&] { return Logged("< " + stale); }, 10000))
                return QStringLiteral("%1 never came").arg(stale);
            if (!AnalysisLines().isEmpty() || form->StatusPanel1->text() == "< " + stale)
                return QStringLiteral("stale line on show: ") + form->StatusPanel1->text() + " / "
                       + AnalysisLines().join(QLatin1String(" | "));
            if (!testing::SyncWithEngine(*form))
                return QStringLiteral("the held pong never came");
        }
        if (!AnalysisLines().isEmpty() && !AnalysisLines().contains(line))
            return QStringLiteral("shown too early: ") + AnalysisLines().join(QLatin1String(" | "));
        if (!testing::WaitFor([&] { return AnalysisLines().contains(line); }, 10000))
            return QStringLiteral("%1 never shown").arg(line);
        if (AnalysisLines() != QStringList{line})
            return QStringLiteral("list: ") + AnalysisLines().join(QLatin1String(" | "));
        if (form->Game.PvMove != pvMove || form->Engine.ThinkRes.Depth != depth)
            return QStringLiteral("arrow %1 at depth %2").arg(form->Game.PvMove).arg(form->Engine.ThinkRes.Depth);
        if (form->StatusPanel1->text() != line)
            return QStringLiteral("status: ") + form->StatusPanel1->text();
        return QString();
    };
    form->miAnalyzeClick();
    QString wrong = shows("", "5 0.30 c3c4 a6a5", "c3c4", 5);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    DragE3ToE4();
    QCOMPARE(form->Game.LastPly, 1);
    wrong = shows("6 31 0 1 1 1 0 c3c4 a6a5", "1 -0.20 a6a5", "a6a5", 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    form->miCmdPassClick();
    wrong = shows("2 -22 0 1 1 1 0 a6a5 c3c4", "1 0.15 g3g4", "g3g4", 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(form->Game.LastPly, 2);

    form->miPrevMoveClick();
    form->miPrevMoveClick();
    form->miBackHereClick();
    QCOMPARE(form->Game.LastPly, 0);
    wrong = shows("1 -25 0 1 1 1 0 i6i5", "3 0.12 c3c4", "c3c4", 3);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    form->ui->mLogAnal->hide();
}

// The newest line stays in view, also when it arrived while the list was not.
void TestEngineView::analysisListFollowsTheNewestLine()
{
    form->Game.Mode = gmAnalysis;
    form->ui->mLogAnal->show();
    QScrollBar *bar = form->ui->mLogAnal->verticalScrollBar();
    auto think = [&](int count) {
        for (int depth = 1; depth <= count; ++depth)
            form->HandleEngineLine(QStringLiteral("%1 %2 0 1 1 1 0 c3c4 a6a5").arg(depth).arg(depth * 3));
        QCoreApplication::processEvents();
    };
    think(40);
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    form->ui->pcLog->setCurrentWidget(form->ui->tsLog);
    think(40);
    form->ui->pcLog->setCurrentWidget(form->ui->tsGame);
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), bar->maximum());
    // A user who scrolled up to read is brought back to the newest line.
    bar->setValue(0);
    think(3);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(form->ui->mLogAnal->toPlainText().endsWith("3 0.09 c3c4 a6a5"));
    form->ui->mLogAnal->clear();
    form->ui->mLogAnal->hide();
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestEngineView)
#include "tst_engineview.moc"
