// The evaluation graph: bars of the live game and of a replayed record, the
// green bar of the position on show, axis marks, and the window beside the
// main window.
#include "dialogs/uevalgraph.h"
#include "startuptesting.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>
#include <cmath>

namespace {
QList<double> Values(const QBarSet &bars)
{
    QList<double> values;
    for (int index = 0; index < bars.count(); ++index)
        values << bars.at(index);
    return values;
}

// "cho 2", "han 1" or "none": the green bar.
QString GreenBar(TfmEvalGraph &graph)
{
    QStringList green;
    for (const int index : graph.ChoBars().selectedBars())
        green << QStringLiteral("cho %1").arg(index);
    for (const int index : graph.HanBars().selectedBars())
        green << QStringLiteral("han %1").arg(index);
    return green.isEmpty() ? QStringLiteral("none") : green.join(QLatin1Char(','));
}

TGraphScores ScoresOfMoves(int count, int shown)
{
    TGraphScores scores;
    for (int move = 0; move < count; ++move)
        scores.Scores.push_back(0.5 * (move + 1));
    scores.Shown = shown;
    return scores;
}

QStringList MarksUpTo(int last)
{
    QStringList marks;
    for (int mark = 1; mark <= last; mark += 10)
        marks << QString::number(mark);
    return marks;
}
}  // namespace

class TestEvalGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void bars_data();
    void bars();
    void scoresFollowTheMode_data();
    void scoresFollowTheMode();
    void view2KeepsHansOwnSign();
    void scoresAreClampedTo75();
    void axisMarks_data();
    void axisMarks();
    void invertTurnsTheChartOnly();
    void windowSizeAndClose();
    void graphFollowsMovesOfTheMainWindow();
    void steppingMovesTheGreenBar();

private:
    QTemporaryDir programFolder;
    std::unique_ptr<TfmMain> window;
};

void TestEvalGraph::initTestCase()
{
    QVERIFY(testing::MakeFolderWithoutEngine(programFolder.path()));
    TfmMain::SetProgramFolder(programFolder.path());
    window = std::make_unique<TfmMain>();
}

void TestEvalGraph::cleanupTestCase()
{
    window.reset();
    TfmMain::SetProgramFolder(QString());
}

void TestEvalGraph::bars_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<double>>("cho");
    QTest::addColumn<QList<double>>("han");
    QTest::addColumn<QString>("green");

    const QList<double> cho5{0.5, 1.5, 2.5}, han5{-1.0, -2.0};
    QTest::newRow("five plies, ply 5 on show") << 5 << 5 << cho5 << han5 << "cho 2";
    QTest::newRow("five plies, ply 4 on show") << 5 << 4 << cho5 << han5 << "han 1";
    QTest::newRow("five plies, ply 1 on show") << 5 << 1 << cho5 << han5 << "cho 0";
    QTest::newRow("five plies, ply 0 on show") << 5 << 0 << cho5 << han5 << "none";
    QTest::newRow("three moves, position 3") << 3 << 3 << QList<double>{0.5, 1.5} << QList<double>{-1.0} << "cho 1";
    QTest::newRow("no moves") << 0 << 0 << QList<double>{} << QList<double>{} << "none";
}

void TestEvalGraph::bars()
{
    QFETCH(int, moves);
    QFETCH(int, shown);
    QFETCH(QList<double>, cho);
    QFETCH(QList<double>, han);
    QFETCH(QString, green);

    TfmEvalGraph graph;
    graph.UpdateGraph(ScoresOfMoves(7, 7));  // an earlier, longer game leaves nothing behind
    graph.UpdateGraph(ScoresOfMoves(moves, shown));
    QCOMPARE(Values(graph.ChoBars()), cho);
    QCOMPARE(Values(graph.HanBars()), han);
    QCOMPARE(GreenBar(graph), green);
    QCOMPARE(graph.ChoBars().selectedColor(), QColor(0, 128, 0));
    QCOMPARE(graph.HanBars().selectedColor(), QColor(0, 128, 0));
    QCOMPARE(graph.ChoBars().color(), QColor(Qt::blue));
    QCOMPARE(graph.HanBars().color(), QColor(Qt::red));
}

void TestEvalGraph::scoresFollowTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<int>("shown");

    // The live game has five plies with 5 on show; the record three moves with position 2 on show.
    const QList<double> live{1, 2, 3, 4, 5}, record{-1, -2, -3};
    QTest::newRow("set-up") << int(gmSetup) << live << 5;
    QTest::newRow("playing") << int(gmPlaying) << live << 5;
    QTest::newRow("game over") << int(gmGameOver) << live << 5;
    QTest::newRow("analysis") << int(gmAnalysis) << live << 5;
    QTest::newRow("replay") << int(gmReplay) << record << 2;
}

void TestEvalGraph::scoresFollowTheMode()
{
    QFETCH(int, mode);
    QFETCH(QList<double>, scores);
    QFETCH(int, shown);

    auto game = std::make_unique<TGame>();
    auto pgn = std::make_unique<TPGN>();
    game->Mode = mode;
    game->LastPly = game->CurPly = 5;
    for (int ply = 1; ply <= 5; ++ply)
        game->Scores[ply] = ply;
    game->Scores[6] = 99;  // beyond the last ply
    pgn->LastIndex = 2;
    pgn->CurIndex = 2;
    for (int move = 0; move < 3; ++move)
        pgn->Scores[move] = -(move + 1);
    pgn->Scores[3] = 99;

    const TGraphScores graph = GraphScoresOf(*game, *pgn);
    QCOMPARE(QList<double>(graph.Scores.begin(), graph.Scores.end()), scores);
    QCOMPARE(graph.Shown, shown);
}

void TestEvalGraph::view2KeepsHansOwnSign()
{
    TfmEvalGraph graph;
    auto *view2 = graph.findChild<QCheckBox *>(QStringLiteral("chkView2"));
    QVERIFY(view2 && !view2->isChecked());
    graph.UpdateGraph({{0.5, 3.5}, 2});
    QCOMPARE(Values(graph.HanBars()), QList<double>{-3.5});
    view2->setChecked(true);
    QCOMPARE(Values(graph.HanBars()), QList<double>{3.5});
    QCOMPARE(Values(graph.ChoBars()), QList<double>{0.5});
    QCOMPARE(GreenBar(graph), QStringLiteral("han 0"));
    view2->setChecked(false);
    QCOMPARE(Values(graph.HanBars()), QList<double>{-3.5});
}

void TestEvalGraph::scoresAreClampedTo75()
{
    TfmEvalGraph graph;
    graph.UpdateGraph({{120.0, 120.0, -1000.05, -75.0, 75.0}, 0});
    QCOMPARE(Values(graph.ChoBars()), (QList<double>{75, -75, 75}));
    QCOMPARE(Values(graph.HanBars()), (QList<double>{-75, 75}));
    QVERIFY(std::isnan(TfmEvalGraph::ClampScore(std::nan(""))));
    QCOMPARE(TfmEvalGraph::ClampScore(-74.99), -74.99);
    // The vertical range follows the bars.
    QVERIFY(graph.AxisY().min() <= -75 && graph.AxisY().max() >= 75);
}

void TestEvalGraph::axisMarks_data()
{
    QTest::addColumn<int>("fullMoves");
    QTest::addColumn<QStringList>("marks");

    QTest::newRow("no game") << 0 << MarksUpTo(51);
    QTest::newRow("30 full moves") << 30 << MarksUpTo(51);
    QTest::newRow("50 full moves") << 50 << MarksUpTo(61);
    QTest::newRow("57 full moves") << 57 << MarksUpTo(61);
    QTest::newRow("60 full moves") << 60 << MarksUpTo(71);
}

void TestEvalGraph::axisMarks()
{
    QFETCH(int, fullMoves);
    QFETCH(QStringList, marks);

    TfmEvalGraph graph;
    graph.UpdateGraph(ScoresOfMoves(2 * fullMoves, 0));
    QCOMPARE(graph.AxisX().categoriesLabels(), marks);
    for (const QString &mark : marks)
        QCOMPARE(graph.AxisX().endValue(mark), TfmEvalGraph::SlotLeft(mark.toInt()));
    // The zero line always runs from full move 1 to 51.
    const QList<QPointF> guide = graph.GuideLine().points();
    QCOMPARE(guide, (QList<QPointF>{{TfmEvalGraph::SlotLeft(1), 0}, {TfmEvalGraph::SlotLeft(51), 0}}));
    // Every bar and every mark lies within the horizontal range.
    QCOMPARE(graph.AxisX().min(), TfmEvalGraph::SlotLeft(1));
    QCOMPARE(graph.AxisX().max(), TfmEvalGraph::SlotLeft(marks.last().toInt()));
    QVERIFY(graph.AxisX().max() >= TfmEvalGraph::SlotLeft(fullMoves + 1));
}

void TestEvalGraph::invertTurnsTheChartOnly()
{
    TfmEvalGraph graph;
    graph.UpdateGraph({{2.0, 1.0, -3.0}, 3});
    auto *invert = graph.findChild<QCheckBox *>(QStringLiteral("chkInvert"));
    QVERIFY(invert && !invert->isChecked());
    QVERIFY(!graph.AxisY().isReverse());
    invert->setChecked(true);
    QVERIFY(graph.AxisY().isReverse());
    QCOMPARE(Values(graph.ChoBars()), (QList<double>{2.0, -3.0}));
    QCOMPARE(Values(graph.HanBars()), QList<double>{-1.0});
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 1"));
    invert->setChecked(false);
    QVERIFY(!graph.AxisY().isReverse());
}

void TestEvalGraph::windowSizeAndClose()
{
    TfmEvalGraph graph;
    QCOMPARE(graph.windowTitle(), QStringLiteral("Evaluation Graph"));
    QCOMPARE(graph.size(), QSize(797, 168));
    graph.show();
    graph.resize(300, 90);
    QVERIFY(testing::WaitFor([&] { return graph.size() == QSize(400, 120); }, 5000));
    graph.resize(500, 130);
    QCOMPARE(graph.size(), QSize(500, 130));
    graph.findChild<QPushButton *>(QStringLiteral("bnClose"))->click();
    QVERIFY(!graph.isVisible());
}

void TestEvalGraph::graphFollowsMovesOfTheMainWindow()
{
    TfmEvalGraph graph(window.get());
    fmEvalGraph = &graph;
    window->show();
    window->move(200, 150);
    QVERIFY(testing::WaitFor([&] { return window->pos() == QPoint(200, 150); }, 5000));
    window->miEvalGraphClick();
    QVERIFY(graph.isVisible());
    const QPoint placed = graph.pos();
    const QSize graphSize = graph.size();

    window->move(window->x() + 30, window->y() - 20);
    QVERIFY(testing::WaitFor([&] { return graph.pos() == placed + QPoint(30, -20); }, 5000));
    QCOMPARE(window->GraphLastLeft, window->x());
    QCOMPARE(window->GraphLastTop, window->y());

    window->resize(window->width() + 50, window->height() + 40);
    QTest::qWait(50);
    QCOMPARE(graph.pos(), placed + QPoint(30, -20));
    QCOMPARE(graph.size(), graphSize);

    // A hidden graph stays where it was.
    graph.hide();
    window->move(window->x() + 10, window->y() + 10);
    QTest::qWait(50);
    QCOMPARE(graph.pos(), placed + QPoint(30, -20));
    fmEvalGraph = nullptr;
    window->hide();
}

void TestEvalGraph::steppingMovesTheGreenBar()
{
    TfmEvalGraph graph(window.get());
    fmEvalGraph = &graph;
    TGame &game = window->Game;
    game.Mode = gmPlaying;
    game.FirstPly = 0;
    game.LastPly = game.CurPly = 3;
    for (int ply = 1; ply <= 3; ++ply)
        game.Scores[ply] = ply;
    window->miEvalGraphClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 1"));
    window->miPrevMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("han 0"));
    window->miPrevMoveClick();
    window->miPrevMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("none"));
    window->miNextMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 0"));

    // A closed graph is left alone; Eval Graph brings it up to date.
    graph.hide();
    window->miNextMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 0"));
    window->miEvalGraphClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("han 0"));
    fmEvalGraph = nullptr;
    game.Mode = gmSetup;
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestEvalGraph)
#include "tst_evalgraph.moc"
