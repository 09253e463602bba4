// The evaluation graph: bars of the live game and of a replayed record, the
// green bar of the position on show, axis marks, and the window beside the
// main window.
#include "dialogs/uevalgraph.h"
#include "graphtesting.h"
#include "longrecord.h"
#include "startuptesting.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QValueAxis>
#include <cmath>

namespace {
// Copies each bar of a set, in index order, into a list so that QCOMPARE can match it against a
// QList<double> literal; an empty set gives an empty list.
QList<double> Values(const QBarSet &bars)
{
    QList<double> values;
    for (int index = 0; index < bars.count(); ++index)
        values << bars.at(index);
    return values;
}

// "cho 2", "han 1" or "none": the bar that the green rectangle covers, or
// what is wrong with the rectangle.
QString GreenBar(TfmEvalGraph &graph)
{
    // The green rectangle's top edge is read as a line of points; an empty line means that no bar
    // is marked, which the rows expect at ply 0 and with no moves.
    const QList<QPointF> top = graph.GreenBarTop().points();
    if (top.isEmpty())
        return QStringLiteral("none");
    // A bar's top is exactly two points, half a slot apart and at one height; any other shape is
    // reported as it stands rather than matched to the nearest bar.
    if (top.size() != 2 || top[1].x() - top[0].x() != 0.5 || top[0].y() != top[1].y())
        return QStringLiteral("not a bar");
    // Cho's bar of full move i + 1 starts at SlotLeft(i + 1), Han's half a slot further.
    const double fromFirst = top[0].x() - TfmEvalGraph::SlotLeft(1);
    // Worked example: fromFirst 2.0 gives index 2 and no remainder, so Cho's third bar; fromFirst
    // 1.5 gives index 1 and a remainder of 0.5, so Han's second bar.
    const int index = static_cast<int>(std::floor(fromFirst));
    const bool han = fromFirst - index == 0.5;
    // Heights are compared against the set of the side found, so a rectangle that is left at an
    // old score, or that sits over the wrong side, fails the check below.
    const QBarSet &bars = han ? graph.HanBars() : graph.ChoBars();
    // An index past the end of the set is reported the same way as a wrong height, so a rectangle
    // drawn beyond the last bar is never named as a bar.
    if (index >= bars.count() || bars.at(index) != top[0].y())
        return QStringLiteral("not as high as its bar");
    // Answers such as "cho 2" or "han 1", the form the data rows and steps below compare against.
    return QStringLiteral("%1 %2").arg(han ? "han" : "cho").arg(index);
}

// Takes the first area series of the chart as the green rectangle; null when the chart has none,
// which bars() turns into a failure before it reads the colour.
QAreaSeries *GreenArea(TfmEvalGraph &graph)
{
    for (QAbstractSeries *series : graph.Chart().series())
        if (auto *area = qobject_cast<QAreaSeries *>(series))
            return area;
    return nullptr;
}

// The labels the chart draws below its plot (bottom) or left of it, with
// their boxes, from left to right or from the bottom up.
QList<QPair<QRectF, QString>> DrawnLabelBoxes(TfmEvalGraph &graph, Qt::Alignment side)
{
    // The plot area splits the scene: a label counts as bottom only if it lies wholly below the
    // plot, and as left only if it lies wholly to its left.
    const QRectF plot = graph.Chart().plotArea();
    QList<QPair<double, QPair<QRectF, QString>>> found;
    // Only visible, non-empty text items count, so hidden or blank labels that the layout keeps in
    // the scene are not taken for drawn ones.
    for (QGraphicsItem *item : graph.Chart().scene()->items()) {
        const auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF box = text->sceneBoundingRect();
        // The sort key is the x centre for bottom labels and the negated y centre for left ones,
        // because scene y grows downwards and the left labels must come from the bottom up.
        if (side == Qt::AlignBottom && box.top() >= plot.bottom())
            found.append({box.center().x(), {box, text->toPlainText()}});
        else if (side == Qt::AlignLeft && box.right() <= plot.left())
            found.append({-box.center().y(), {box, text->toPlainText()}});
    }
    // Items come from the scene in no useful order, so the labels are sorted by key before the
    // keys are dropped.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QPair<QRectF, QString>> boxes;
    for (const auto &label : found)
        boxes << label.second;
    return boxes;
}

// Same order as DrawnLabelBoxes, texts only.
QStringList DrawnLabels(TfmEvalGraph &graph, Qt::Alignment side)
{
    QStringList labels;
    for (const auto &label : DrawnLabelBoxes(graph, side))
        labels << label.second;
    return labels;
}

// Shows the graph and lets it lay out its axes.
bool ShowLaidOut(TfmEvalGraph &graph)
{
    // Shows the graph, waits for it to be exposed and then up to 5 s for a first bottom label, so
    // that the label checks read a finished layout; false on either failure, for QVERIFY to
    // report.
    graph.show();
    if (!QTest::qWaitForWindowExposed(&graph))
        return false;
    return testing::WaitFor([&] { return !DrawnLabels(graph, Qt::AlignBottom).isEmpty(); }, 5000);
}

bool IsShortened(const QString &label)
{
    // A label shortened by the chart carries the ellipsis character; three dots are accepted as
    // the same sign.
    return label.contains(QChar(0x2026)) || label.contains(QLatin1String("..."));
}

// Scores of count plies rising by half a pawn each, with Shown the ply on show: count 5 gives 0.5,
// 1.0, 1.5, 2.0, 2.5, and count 0 gives no scores at all.
TGraphScores ScoresOfMoves(int count, int shown)
{
    TGraphScores scores;
    for (int move = 0; move < count; ++move)
        scores.Scores.push_back(0.5 * (move + 1));
    scores.Shown = shown;
    return scores;
}

// The marks every ten full moves from 1: a last mark of 51 gives 1 11 21 31 41 51, and a last mark
// of 0 gives an empty list.
QStringList MarksUpTo(int last)
{
    QStringList marks;
    for (int mark = 1; mark <= last; mark += 10)
        marks << QString::number(mark);
    return marks;
}
}  // namespace

// The cases share one main window, built once over a folder without an engine; most build a graph
// of their own, while the later ones tie a graph to that window through fmEvalGraph.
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
    void bottomLabelsAreWholeAtEveryWidth_data();
    void bottomLabelsAreWholeAtEveryWidth();
    void verticalLabels_data();
    void verticalLabels();
    void stepChangesOnlyTheGreenBar();
    void invertTurnsTheChartOnly();
    void windowSizeAndClose();
    void openingFrame_data();
    void openingFrame();
    void graphOpensBesideTheMainWindowAtBoardSize200();
    void graphFollowsMovesOfTheMainWindow();
    void steppingMovesTheGreenBar();
    void longRecordStepsWithReadableAxis();

private:
    // Lives as long as the test object, so the folder that the window was built over stays in
    // place for every case.
    QTemporaryDir programFolder;
    // Shared by the window cases; each of them restores what it changes, such as board size, mode
    // and fmEvalGraph.
    std::unique_ptr<TfmMain> window;
};

void TestEvalGraph::initTestCase()
{
    // A program folder without an engine, so the window starts with none connected.
    QVERIFY(testing::MakeFolderWithoutEngine(programFolder.path()));
    // Set before the window is built, so that the window is made over this folder.
    TfmMain::SetProgramFolder(programFolder.path());
    window = std::make_unique<TfmMain>();
}

void TestEvalGraph::cleanupTestCase()
{
    // The window goes first, then the program folder setting is cleared.
    window.reset();
    TfmMain::SetProgramFolder(QString());
}

void TestEvalGraph::bars_data()
{
    // Columns: plies of the game, the ply on show, the expected Cho and Han bar heights, and
    // GreenBar's answer.
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<double>>("cho");
    QTest::addColumn<QList<double>>("han");
    QTest::addColumn<QString>("green");

    // Five plies of ScoresOfMoves: Cho's plies 1, 3 and 5 score 0.5, 1.5 and 2.5; Han's plies 2
    // and 4 score 1.0 and 2.0, drawn with their sign turned.
    const QList<double> cho5{0.5, 1.5, 2.5}, han5{-1.0, -2.0};
    QTest::newRow("five plies, ply 5 on show") << 5 << 5 << cho5 << han5 << "cho 2";
    // Ply 4 is Han's second move, so its bar has index 1.
    QTest::newRow("five plies, ply 4 on show") << 5 << 4 << cho5 << han5 << "han 1";
    QTest::newRow("five plies, ply 1 on show") << 5 << 1 << cho5 << han5 << "cho 0";
    // Ply 0 is the starting position, which has no bar to mark.
    QTest::newRow("five plies, ply 0 on show") << 5 << 0 << cho5 << han5 << "none";
    // Three plies: Cho 0.5 and 1.5, Han 1.0 shown as -1.0; ply 3 is Cho's second move.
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
    // The second update must replace all seven old bars, so each set holds only the bars of the
    // new scores.
    graph.UpdateGraph(ScoresOfMoves(moves, shown));
    QCOMPARE(Values(graph.ChoBars()), cho);
    QCOMPARE(Values(graph.HanBars()), han);
    QCOMPARE(GreenBar(graph), green);
    // The area series must exist before its colour is read.
    QVERIFY(GreenArea(graph));
    // Green marks the bar on show, blue is Cho and red is Han, whatever the data row.
    QCOMPARE(GreenArea(graph)->color(), QColor(0, 128, 0));
    QCOMPARE(graph.ChoBars().color(), QColor(Qt::blue));
    QCOMPARE(graph.HanBars().color(), QColor(Qt::red));
}

void TestEvalGraph::scoresFollowTheMode_data()
{
    // Columns: the game mode, the scores the graph should take, and the index on show.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<int>("shown");

    // The live game has five plies with 5 on show; the record three moves with position 2 on show.
    const QList<double> live{1, 2, 3, 4, 5}, record{-1, -2, -3};
    // Every mode but replay graphs the live game: five plies, ply 5 on show.
    QTest::newRow("set-up") << int(gmSetup) << live << 5;
    QTest::newRow("playing") << int(gmPlaying) << live << 5;
    QTest::newRow("game over") << int(gmGameOver) << live << 5;
    QTest::newRow("analysis") << int(gmAnalysis) << live << 5;
    // Replay graphs the record instead: three moves, index 2 on show.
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
    // Five live plies, the last one on show.
    game->LastPly = game->CurPly = 5;
    for (int ply = 1; ply <= 5; ++ply)
        game->Scores[ply] = ply;
    // Scores past LastPly must be left out of the graph.
    game->Scores[6] = 99;  // beyond the last ply
    // The record holds moves 0 to 2, with index 2 current.
    pgn->LastIndex = 2;
    pgn->CurIndex = 2;
    for (int move = 0; move < 3; ++move)
        pgn->Scores[move] = -(move + 1);
    // Like Scores[6] above, a score past LastIndex must not reach the graph.
    pgn->Scores[3] = 99;

    // GraphScoresOf chooses between game and record by the mode alone.
    const TGraphScores graph = GraphScoresOf(*game, *pgn);
    // The scores vector is turned into a QList so that it compares with the row.
    QCOMPARE(QList<double>(graph.Scores.begin(), graph.Scores.end()), scores);
    QCOMPARE(graph.Shown, shown);
}

void TestEvalGraph::view2KeepsHansOwnSign()
{
    TfmEvalGraph graph;
    // The check box is found by its object name; a graph starts with it off.
    auto *view2 = graph.findChild<QCheckBox *>(QStringLiteral("chkView2"));
    QVERIFY(view2 && !view2->isChecked());
    // Two plies, 0.5 and 3.5, with ply 2 on show; by default Han's 3.5 is drawn as -3.5.
    graph.UpdateGraph({{0.5, 3.5}, 2});
    QCOMPARE(Values(graph.HanBars()), QList<double>{-3.5});
    // With the box on, Han's bars keep the engine's own sign while Cho's do not change.
    view2->setChecked(true);
    QCOMPARE(Values(graph.HanBars()), QList<double>{3.5});
    QCOMPARE(Values(graph.ChoBars()), QList<double>{0.5});
    // GreenBar matches heights, so this also shows that the rectangle followed Han's bar to its
    // new height.
    QCOMPARE(GreenBar(graph), QStringLiteral("han 0"));
    // Turning it off again brings back the turned sign.
    view2->setChecked(false);
    QCOMPARE(Values(graph.HanBars()), QList<double>{-3.5});
}

void TestEvalGraph::scoresAreClampedTo75()
{
    TfmEvalGraph graph;
    // Cho's plies 1, 3 and 5 score 120, -1000.05 and 75, giving 75, -75 and 75; Han's 120 and -75
    // are clamped first and then turned, giving -75 and 75.
    graph.UpdateGraph({{120.0, 120.0, -1000.05, -75.0, 75.0}, 0});
    QCOMPARE(Values(graph.ChoBars()), (QList<double>{75, -75, 75}));
    QCOMPARE(Values(graph.HanBars()), (QList<double>{-75, 75}));
    // NaN passes the clamp as NaN.
    QVERIFY(std::isnan(TfmEvalGraph::ClampScore(std::nan(""))));
    // A score inside the range is kept exactly as it is.
    QCOMPARE(TfmEvalGraph::ClampScore(-74.99), -74.99);
    // The vertical range follows the bars.
    QVERIFY(graph.AxisY().min() <= -75 && graph.AxisY().max() >= 75);
}

// Columns: full moves played, the mark expected at the axis end, and the window width.
void TestEvalGraph::axisMarks_data()
{
    QTest::addColumn<int>("fullMoves");
    QTest::addColumn<int>("lastMark");
    QTest::addColumn<int>("width");

    // The rows expect the first mark above the last full move plus one, and never below 51: 30
    // full moves still end at 51, 50 end at 61, 57 at 61 and 60 at 71.
    QTest::newRow("no game") << 0 << 51 << 797;
    QTest::newRow("30 full moves") << 30 << 51 << 797;
    QTest::newRow("50 full moves") << 50 << 61 << 797;
    QTest::newRow("57 full moves") << 57 << 61 << 797;
    QTest::newRow("60 full moves") << 60 << 71 << 797;
    QTest::newRow("500 plies") << 250 << 261 << 797;
    QTest::newRow("1000 plies") << 500 << 511 << 797;
    // Width changes only how many labels fit, never the marks themselves.
    QTest::newRow("1000 plies, narrowest window") << 500 << 511 << 400;
    QTest::newRow("1000 plies, full-screen window") << 500 << 511 << 1900;
}

void TestEvalGraph::axisMarks()
{
    QFETCH(int, fullMoves);
    QFETCH(int, lastMark);
    QFETCH(int, width);

    TfmEvalGraph graph;
    // The width is set before the scores, so the first layout happens at that width.
    graph.resize(width, graph.height());
    // Two plies per full move, none on show.
    graph.UpdateGraph(ScoresOfMoves(2 * fullMoves, 0));
    QVERIFY(ShowLaidOut(graph));
    // A mark every ten full moves, from 1 to the last mark.
    QCOMPARE(graph.MarkAxis().tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(graph.MarkAxis().tickAnchor(), TfmEvalGraph::SlotLeft(1));
    QCOMPARE(graph.MarkAxis().tickInterval(), 10.0);
    QCOMPARE(graph.MarkAxis().min(), TfmEvalGraph::SlotLeft(1));
    QCOMPARE(graph.MarkAxis().max(), TfmEvalGraph::SlotLeft(lastMark));
    // The bar axis and the mark axis span one range, so that the ticks line up with the bars.
    QCOMPARE(graph.AxisX().min(), graph.MarkAxis().min());
    QCOMPARE(graph.AxisX().max(), graph.MarkAxis().max());
    // Every bar of the game lies inside the axis.
    QVERIFY(graph.AxisX().max() >= TfmEvalGraph::SlotLeft(fullMoves + 1));
    // The zero line always runs from full move 1 to 51.
    const QList<QPointF> guide = graph.GuideLine().points();
    QCOMPARE(guide, (QList<QPointF>{{TfmEvalGraph::SlotLeft(1), 0}, {TfmEvalGraph::SlotLeft(51), 0}}));

    // The labels name marks from 1 on, evenly, each at its mark, whole and apart.
    const auto drawn = DrawnLabelBoxes(graph, Qt::AlignBottom);
    // Taken from the same scan as drawn, so index i of each list is one label.
    const QStringList labels = DrawnLabels(graph, Qt::AlignBottom);
    QVERIFY2(labels.size() >= 3, qPrintable(labels.join(' ')));
    QCOMPARE(labels.first(), QStringLiteral("1"));
    // The step is read from the second label, so "11" gives 10; a narrower window may space them
    // further, but always by a multiple of ten.
    const int step = labels.at(1).toInt() - 1;
    QVERIFY2(step > 0 && step % 10 == 0, qPrintable(labels.join(' ')));
    // The drawn labels must be exactly the axis categories, none hidden or lost by the layout.
    QCOMPARE(labels, graph.AxisX().categoriesLabels());
    for (int index = 0; index < labels.size(); ++index) {
        QVERIFY2(!IsShortened(labels.at(index)), qPrintable(labels.join(' ')));
        QCOMPARE(labels.at(index), QString::number(1 + index * step));
        // Each category ends at the left of its mark's slot, so each label sits at its mark.
        QCOMPARE(graph.AxisX().endValue(labels.at(index)), TfmEvalGraph::SlotLeft(1 + index * step));
        // Adjacent boxes must not touch, so the labels stand apart.
        if (index > 0)
            QVERIFY(drawn.at(index - 1).first.right() < drawn.at(index).first.left());
    }
    // No further label fits inside the range: with a last mark of 511 and a step of 50, the last
    // label is 501, since 551 is past 511.
    QVERIFY(labels.last().toInt() + step > lastMark);
    // A short game has room for every label.
    if (lastMark <= 71)
        QCOMPARE(labels, MarksUpTo(lastMark));
}

void TestEvalGraph::bottomLabelsAreWholeAtEveryWidth_data()
{
    // Columns: font family (empty keeps the default), plies of the game, and the width step in
    // pixels.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("plies");
    QTest::addColumn<int>("widthStep");

    // A Korean desktop draws the labels in a font of its own, with narrower digits.
    const QString korean = QStringLiteral("Noto Sans CJK KR");
    // A label is shortened over a band of some ten pixels of width: every
    // other width finds it, and every sixth for the slow layout of a thousand bars.
    QTest::newRow("English, 320 plies") << QString() << 320 << 2;
    // The same widths with narrower digits, which changes where a label gets shortened.
    QTest::newRow("Korean, 320 plies") << korean << 320 << 2;
    QTest::newRow("English, 1000 plies") << QString() << 1000 << 6;
    QTest::newRow("Korean, 1000 plies") << korean << 1000 << 6;
}

// From the narrowest window to the full screen and back: every bottom label
// is drawn whole and within the chart.
void TestEvalGraph::bottomLabelsAreWholeAtEveryWidth()
{
    QFETCH(QString, family);
    QFETCH(int, plies);
    QFETCH(int, widthStep);

    TfmEvalGraph graph;
    // The family must be the one really used; if it is not installed, the case fails with a
    // message instead of testing a fallback font.
    if (!family.isEmpty()) {
        QFont font = graph.AxisX().labelsFont();
        font.setFamily(family);
        QVERIFY2(QFontInfo(font).family() == family, qPrintable(family + QStringLiteral(" is not installed")));
        graph.AxisX().setLabelsFont(font);
    }
    // The sweep starts at the narrowest window.
    graph.resize(graph.minimumWidth(), graph.height());
    // Scores of a few pawns: narrow vertical labels leave the most room to the bottom ones.
    graph.UpdateGraph({std::vector<double>(plies, 2.0), 0});
    QVERIFY(ShowLaidOut(graph));
    // Chart1 is the view that holds the chart; the chart must take that view's width before its
    // labels are checked.
    const auto *view = graph.findChild<QWidget *>(QStringLiteral("Chart1"));
    QVERIFY(view);
    // The widths end at the screen's available width.
    const int fullScreen = graph.screen()->availableGeometry().width();
    QList<int> widths;
    // Upwards in steps of widthStep from the minimum: with a step of 2 that is 400, 402, 404 and
    // so on.
    for (int width = graph.minimumWidth(); width <= fullScreen; width += widthStep)
        widths << width;
    // Back down from one pixel under the full screen in steps seven times larger, 14 pixels for a
    // step of 2, to catch layouts that differ when the window shrinks.
    for (int width = fullScreen - 1; width >= graph.minimumWidth(); width -= 7 * widthStep)
        widths << width;
    for (const int width : widths) {
        graph.resize(width, graph.height());
        // The failure message names the width and every label drawn there.
        const auto what = [&] {
            return QStringLiteral("%1 wide: %2").arg(width).arg(DrawnLabels(graph, Qt::AlignBottom).join(' '));
        };
        // Laid out at this width, with the labels of the marks chosen for it.
        QVERIFY2(testing::WaitFor(
                     [&] {
                         // Laid out means the chart is as wide as its view and as many labels are
                         // drawn as the axis has categories.
                         return graph.Chart().size().width() == view->width() &&
                                DrawnLabels(graph, Qt::AlignBottom).size() == graph.AxisX().count();
                     },
                     5000),
                 qPrintable(what()));
        // Each label is whole and ends inside the chart's width.
        for (const auto &[box, label] : DrawnLabelBoxes(graph, Qt::AlignBottom))
            QVERIFY2(!IsShortened(label) && box.right() <= graph.Chart().size().width(), qPrintable(what()));
    }
}

void TestEvalGraph::verticalLabels_data()
{
    QTest::addColumn<QList<double>>("scores");

    // Even with no moves the left axis must get at least three labels.
    QTest::newRow("no moves") << QList<double>{};
    QTest::newRow("tiny scores") << QList<double>{-0.01, 0.01, -0.01};
    // All-zero scores must still give a range of a pawn each way.
    QTest::newRow("all zero") << QList<double>{0, 0, 0, 0};
    QTest::newRow("a few pawns") << QList<double>{3.2, 2.7, -1.5, 0.4};
    // A mate score is clamped to 75 before the range is chosen.
    QTest::newRow("a mate") << QList<double>{1000.05, -2.0};
    QTest::newRow("both mates") << QList<double>{120.0, -120.0};
}

// Labels that differ, and a range of at least a pawn each way that holds every bar.
void TestEvalGraph::verticalLabels()
{
    QFETCH(QList<double>, scores);

    TfmEvalGraph graph;
    graph.UpdateGraph({std::vector<double>(scores.begin(), scores.end()), 1});
    QVERIFY(ShowLaidOut(graph));
    const QStringList labels = DrawnLabels(graph, Qt::AlignLeft);
    QVERIFY2(labels.size() >= 3, qPrintable(labels.join(' ')));
    // The labels must all differ, which a too-narrow range with rounded labels would break.
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    // The labels run from the bottom up, so each must be greater than the one below it.
    double previous = -std::numeric_limits<double>::infinity();
    for (const QString &label : labels) {
        bool number = false;
        const double value = label.toDouble(&number);
        QVERIFY2(number && !IsShortened(label), qPrintable(label));
        QVERIFY2(value > previous, qPrintable(labels.join(' ')));
        // A zero is never written as "-0".
        QVERIFY2(!(value == 0 && label.startsWith('-')), qPrintable(label));
        previous = value;
    }
    const QValueAxis &axis = graph.AxisY();
    // The range reaches at least one pawn each way, whatever the scores.
    QVERIFY(axis.min() <= -1 && axis.max() >= 1);
    // The lowest and the highest labels sit at the ends of the range.
    QCOMPARE(labels.first().toDouble(), axis.min());
    QCOMPARE(labels.last().toDouble(), axis.max());
    // Every bar of both sides lies within the range.
    for (const QBarSet *bars : {&graph.ChoBars(), &graph.HanBars()})
        for (int index = 0; index < bars->count(); ++index)
            QVERIFY(bars->at(index) >= axis.min() && bars->at(index) <= axis.max());
    // A score of a hundredth of a pawn is a bar of at most a hundredth of the height.
    if (QTest::currentDataTag() == QLatin1String("tiny scores"))
        QVERIFY(0.01 / (axis.max() - axis.min()) <= 0.01);
}

// A step on a long record moves the green bar and rebuilds nothing else.
void TestEvalGraph::stepChangesOnlyTheGreenBar()
{
    TfmEvalGraph graph;
    graph.UpdateGraph(ScoresOfMoves(1000, 500));
    QVERIFY(ShowLaidOut(graph));
    // Ply 500 is Han's 250th move, so index 249.
    QCOMPARE(GreenBar(graph), QStringLiteral("han 249"));
    // These spies fire on any rebuild of bars, vertical range, marks or categories; stepping must
    // trigger none of them.
    QSignalSpy choBars(&graph.ChoBars(), &QBarSet::valuesAdded);
    QSignalSpy hanBars(&graph.HanBars(), &QBarSet::valuesAdded);
    QSignalSpy choChanged(&graph.ChoBars(), &QBarSet::valueChanged);
    QSignalSpy vertical(&graph.AxisY(), &QValueAxis::rangeChanged);
    QSignalSpy marks(&graph.MarkAxis(), &QValueAxis::rangeChanged);
    QSignalSpy labels(&graph.AxisX(), &QCategoryAxis::categoriesChanged);
    // Ply 501 is Cho's 251st move (index 250), 499 is Cho's 250th (index 249), 1000 is Han's 500th
    // (index 499), ply 1 is Cho's first and 0 has no bar.
    const QList<QPair<int, QString>> steps = {
        {501, "cho 250"}, {500, "han 249"}, {499, "cho 249"}, {0, "none"}, {1000, "han 499"}, {1, "cho 0"}};
    for (const auto &[shown, green] : steps) {
        graph.UpdateGraph(ScoresOfMoves(1000, shown));
        QCOMPARE(GreenBar(graph), green);
    }
    // None of the six spies fired during the steps.
    for (const QSignalSpy *spy : {&choBars, &hanBars, &choChanged, &vertical, &marks, &labels})
        QCOMPARE(spy->count(), 0);

    // New scores are drawn anew.
    TGraphScores changed = ScoresOfMoves(1000, 1);
    // -90 is past the clamp, so the bar comes out at -75.
    changed.Scores[0] = -90;
    graph.UpdateGraph(changed);
    QCOMPARE(graph.ChoBars().at(0), -75.0);
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 0"));
    // The vertical range widens to hold the new bar.
    QVERIFY(graph.AxisY().min() <= -75);
}

void TestEvalGraph::invertTurnsTheChartOnly()
{
    TfmEvalGraph graph;
    // Three plies, 2, 1 and -3, with ply 3 on show.
    graph.UpdateGraph({{2.0, 1.0, -3.0}, 3});
    auto *invert = graph.findChild<QCheckBox *>(QStringLiteral("chkInvert"));
    QVERIFY(invert && !invert->isChecked());
    QVERIFY(!graph.AxisY().isReverse());
    // Inverting reverses only the vertical axis: the bar values and the green bar stay as they
    // were.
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
    // The designed size, before the graph is shown.
    QCOMPARE(graph.size(), QSize(797, 168));
    graph.show();
    // A size under the minimum settles at 400 by 120.
    graph.resize(300, 90);
    QVERIFY(testing::WaitFor([&] { return graph.size() == QSize(400, 120); }, 5000));
    // A size above the minimum is taken as given.
    graph.resize(500, 130);
    QCOMPARE(graph.size(), QSize(500, 130));
    // Close hides the graph; the tests reopen it later with miEvalGraphClick.
    graph.findChild<QPushButton *>(QStringLiteral("bnClose"))->click();
    QVERIFY(!graph.isVisible());
}

// Where a graph frame lies next to the main frame: "below", "right", "left",
// or "over" the main window.
QString Side(const QRect &mainFrame, const QRect &graphFrame)
{
    // Overlap is checked first, so a frame that covers the main one is always "over".
    if (graphFrame.intersects(mainFrame))
        return QStringLiteral("over");
    // QRect's bottom is inclusive: a main frame of (0, 0, 827, 571) has bottom 570, so a graph
    // whose top is 571 is just below it.
    if (graphFrame.top() == mainFrame.bottom() + 1)
        return QStringLiteral("below");
    if (graphFrame.left() == mainFrame.right() + 1)
        return QStringLiteral("right");
    if (graphFrame.right() + 1 == mainFrame.left())
        return QStringLiteral("left");
    return QStringLiteral("elsewhere");
}

void TestEvalGraph::openingFrame_data()
{
    // Columns: the main frame, the graph frame height, the screen's available area, the expected
    // side and the expected graph frame.
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<int>("frameHeight");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QRect>("graphFrame");

    // The main window's frames at board sizes 0 to 3 at the screen's top left,
    // as the program makes them with its English texts, and the graph's frame
    // at its designed height.
    const QRect size0(0, 0, 827, 571), size1(0, 0, 939, 695), size2(0, 0, 1051, 819), size3(0, 0, 1284, 1077);
    // The graph frame at its designed height.
    const int graph = 172;
    const QRect fullHd(0, 0, 1920, 1080), laptop(0, 0, 1366, 768), sxga(0, 0, 1280, 1024), qhd(0, 0, 2560, 1440);
    // 571 + 172 = 743 fits in 1080, so the graph goes below, as wide as the main frame.
    QTest::newRow("1920x1080, size 0") << size0 << graph << fullHd << "below" << QRect(0, 571, 827, graph);
    QTest::newRow("1920x1080, size 1") << size1 << graph << fullHd << "below" << QRect(0, 695, 939, graph);
    QTest::newRow("1920x1080, size 2") << size2 << graph << fullHd << "below" << QRect(0, 819, 1051, graph);
    // 1077 + 172 is past 1080, so the graph goes to the right and takes the 1920 - 1284 = 636
    // pixels left there.
    QTest::newRow("1920x1080, size 3") << size3 << graph << fullHd << "right" << QRect(1284, 0, 636, graph);
    QTest::newRow("1920x1080, size 3 at the right")
        << size3.translated(636, 0) << graph << fullHd << "left" << QRect(0, 0, 636, graph);
    // With 318 pixels on each side, less than the least width of 404, the graph covers the main
    // window at the screen's bottom: 1080 - 172 = 908.
    QTest::newRow("1920x1080, size 3 in the middle")
        << size3.translated(318, 2) << graph << fullHd << "over" << QRect(318, 908, 1284, graph);
    QTest::newRow("1920x1080 with a task bar, size 2")
        << size2 << graph << QRect(0, 0, 1920, 1040) << "below" << QRect(0, 819, 1051, graph);
    QTest::newRow("1366x768, size 0") << size0 << graph << laptop << "below" << QRect(0, 571, 827, graph);
    // 695 + 172 = 867 is past 768, and 1366 - 939 = 427 to the right is enough.
    QTest::newRow("1366x768, size 1") << size1 << graph << laptop << "right" << QRect(939, 0, 427, graph);
    QTest::newRow("1366x768, size 1 at the right")
        << size1.translated(427, 0) << graph << laptop << "left" << QRect(0, 0, 427, graph);
    // No room below or beside, so the graph lies over the main window at 768 - 172 = 596.
    QTest::newRow("1366x768, size 2") << size2 << graph << laptop << "over" << QRect(0, 596, 1051, graph);
    QTest::newRow("1366x768, size 3") << size3 << graph << laptop << "over" << QRect(0, 596, 1284, graph);
    QTest::newRow("1280x1024, size 1") << size1 << graph << sxga << "below" << QRect(0, 695, 939, graph);
    QTest::newRow("1280x1024, size 2") << size2 << graph << sxga << "below" << QRect(0, 819, 1051, graph);
    // The main frame is wider than the screen, so the graph is cut to the screen's 1280 pixels and
    // set at 1024 - 172 = 852.
    QTest::newRow("1280x1024, size 3, wider than the screen")
        << size3 << graph << sxga << "over" << QRect(0, 852, 1280, graph);
    QTest::newRow("2560x1440, size 3") << size3 << graph << qhd << "below" << QRect(0, 1077, 1284, graph);
    // 300 + 1077 + 172 is past 1440; 2560 - 1884 = 676 pixels are left on the right.
    QTest::newRow("2560x1440, size 3 low on the screen")
        << size3.translated(600, 300) << graph << qhd << "right" << QRect(1884, 300, 676, graph);
    const QRect secondFullHd(1920, 0, 1920, 1080), secondSxga(1920, 0, 1280, 1024);
    QTest::newRow("second screen, size 3")
        << size3.translated(1920, 0) << graph << secondFullHd << "right" << QRect(3204, 0, 636, graph);
    QTest::newRow("second screen, size 2, no room beside")
        << size2.translated(2020, 150) << graph << secondSxga << "over" << QRect(2020, 852, 1051, graph);

    QTest::newRow("room below")
        << QRect(100, 50, 900, 700) << 200 << fullHd << "below" << QRect(100, 750, 900, 200);
    // 880 + 200 = 1080 fits exactly; one pixel more, in the next row, does not.
    QTest::newRow("just room below")
        << QRect(0, 0, 900, 880) << 200 << fullHd << "below" << QRect(0, 880, 900, 200);
    QTest::newRow("just no room below")
        << QRect(0, 0, 900, 881) << 200 << fullHd << "right" << QRect(900, 0, 900, 200);
    // 2304 - 1900 = 404 to the right is exactly the least width, and the graph is cut to it.
    QTest::newRow("just room right") << QRect(1000, 0, 900, 881) << 200 << QRect(0, 0, 2304, 1080) << "right"
                                     << QRect(1900, 0, 404, 200);
    // With 403 on the right the graph goes left, where it takes the main frame's width, 900.
    QTest::newRow("just no room right, room left") << QRect(1000, 0, 900, 881) << 200 << QRect(0, 0, 2303, 1080)
                                                   << "left" << QRect(100, 0, 900, 200);
    QTest::newRow("just room left") << QRect(404, 0, 900, 881) << 200 << QRect(0, 0, 1500, 1080) << "left"
                                    << QRect(0, 0, 404, 200);
    // 403 on the left is one short, so the graph lies over the main window at 1080 - 200 = 880.
    QTest::newRow("just no room left") << QRect(403, 0, 900, 881) << 200 << QRect(0, 0, 1500, 1080) << "over"
                                       << QRect(403, 880, 900, 200);
    // The graph goes right but its top is pulled up to 880 so that it stays on the screen.
    QTest::newRow("main window partly below the screen")
        << QRect(10, 900, 800, 600) << 200 << fullHd << "right" << QRect(810, 880, 800, 200);
    // Below, with x pulled back to 1920 - 900 = 1020 so that it stays on the screen.
    QTest::newRow("main window partly right of the screen")
        << QRect(1500, 0, 900, 500) << 200 << fullHd << "below" << QRect(1020, 500, 900, 200);
    // Below the main frame at y 200, with x moved from -50 to the screen's left edge.
    QTest::newRow("main window partly above and left of the screen")
        << QRect(-50, -100, 800, 300) << 200 << fullHd << "below" << QRect(0, 200, 800, 200);
    // The available area starts at 30; 30 + 1000 + 200 is past 1080, so the graph goes right with
    // 920 pixels.
    QTest::newRow("panel at the top of the screen")
        << QRect(0, 30, 1000, 1000) << 200 << QRect(0, 30, 1920, 1050) << "right" << QRect(1000, 30, 920, 200);
    QTest::newRow("second screen")
        << QRect(2000, 100, 900, 700) << 200 << secondSxga << "below" << QRect(2000, 800, 900, 200);
    // A graph taller than the screen goes to the screen's top and covers the main window.
    QTest::newRow("graph taller than the screen")
        << QRect(0, 0, 800, 500) << 700 << QRect(0, 0, 800, 600) << "over" << QRect(0, 0, 800, 700);
    // With no screen area nothing is clamped: the graph goes just below the main frame.
    QTest::newRow("no screen") << QRect(30, 40, 800, 500) << 200 << QRect() << "below" << QRect(30, 540, 800, 200);
}

void TestEvalGraph::openingFrame()
{
    QFETCH(QRect, mainFrame);
    QFETCH(int, frameHeight);
    QFETCH(QRect, available);
    QFETCH(QString, side);
    QFETCH(QRect, graphFrame);

    // The graph's least frame: 400 pixels and the decorations of the offscreen screen.
    constexpr int leastFrameWidth = 404;
    // OpeningFrame is static, so placement is checked without any real windows.
    const QRect frame = TfmEvalGraph::OpeningFrame(mainFrame, frameHeight, leastFrameWidth, available);
    QCOMPARE(frame, graphFrame);
    QCOMPARE(Side(mainFrame, frame), side);
    // The graph must lie on the screen whenever there is one and its height fits.
    if (!available.isEmpty() && frameHeight <= available.height())
        QVERIFY(available.contains(frame));
}

// The main window at board size 200% nearly fills a full-HD screen: the graph
// opens beside it, covering none of it. It keeps its place relative to the
// main window, shown within the screen, and comes back to it exactly.
void TestEvalGraph::graphOpensBesideTheMainWindowAtBoardSize200()
{
    // The exact frames below need the offscreen screen "desk" that main() sets up.
    if (window->screen()->name() != QLatin1String("desk"))
        QSKIP("Needs the full-HD offscreen screen that main() sets up");
    TfmEvalGraph graph(window.get());
    // fmEvalGraph is how the window reaches this graph; it is reset before the local graph goes
    // away.
    fmEvalGraph = &graph;
    window->Settings.BoardSize = 3;
    window->ApplyBoardSize();
    // The guard restores the window even when a QVERIFY leaves the case early.
    const auto restore = qScopeGuard([this] {
        fmEvalGraph = nullptr;
        window->hide();
        window->Settings.BoardSize = 0;
        window->ApplyBoardSize();
    });
    const QRect available = window->screen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 1920, 1080));
    window->show();
    // The main window is placed at the screen's top left, where no room is left below at this
    // size.
    window->move(available.topLeft());
    QVERIFY(testing::WaitFor([&] { return window->pos() == available.topLeft(); }, 5000));
    // No room below (1280x1073 in English).
    QVERIFY(window->frameGeometry().bottom() + graph.height() > available.bottom());
    window->miEvalGraphClick();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    // The graph is placed once it is shown, so the test waits until it no longer overlaps the main
    // window.
    QVERIFY(testing::WaitFor([&] { return !graph.frameGeometry().intersects(window->frameGeometry()); }, 5000));
    const QRect opened = graph.frameGeometry();
    QCOMPARE(Side(window->frameGeometry(), opened), QStringLiteral("right"));
    // Opened to the right, the graph ends at the screen's right edge.
    QCOMPARE(opened.right(), available.right());
    QVERIFY(available.contains(opened));
    const QString misplaced = testing::GraphPlacedNextTo(*window, graph);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));

    // Down and right beyond the screen's edges the graph stays on the screen;
    // back again it is where it opened.
    const QPoint placed = graph.pos();
    // A shift that, unclamped, would put the graph 100 pixels past the screen's bottom.
    const QPoint beyond(100, available.height() - graph.frameGeometry().height() + 100);
    window->move(window->pos() + beyond);
    QVERIFY(testing::WaitFor([&] { return graph.frameGeometry().bottom() == available.bottom(); }, 5000));
    // Kept on the screen: its bottom is on the screen's bottom and its x is unchanged.
    QCOMPARE(graph.pos(), QPoint(placed.x(), available.bottom() + 1 - graph.frameGeometry().height()));
    window->move(window->pos() - beyond);
    // Moved back, the graph returns exactly to where it opened.
    QVERIFY(testing::WaitFor([&] { return graph.pos() == placed; }, 5000));

    // Moved by the user, the graph belongs where it was put.
    const QPoint put(1200, 200);
    // A move by the user sets a new place relative to the main window.
    graph.move(put);
    QVERIFY(testing::WaitFor([&] { return graph.pos() == put; }, 5000));
    window->move(window->pos() + beyond);
    QVERIFY(testing::WaitFor([&] { return graph.frameGeometry().bottom() == available.bottom(); }, 5000));
    // Now it is the right edge that is clamped to the screen.
    QCOMPARE(graph.x(), available.right() + 1 - graph.frameGeometry().width());
    window->move(window->pos() - beyond);
    // Moved back, the graph returns to where the user put it.
    QVERIFY(testing::WaitFor([&] { return graph.pos() == put; }, 5000));
}

// At board size 100% the graph opens just below the main window, as wide, and
// moves with it; a change of its size leaves the graph alone.
void TestEvalGraph::graphFollowsMovesOfTheMainWindow()
{
    TfmEvalGraph graph(window.get());
    fmEvalGraph = &graph;
    window->show();
    window->move(200, 150);
    QVERIFY(testing::WaitFor([&] { return window->pos() == QPoint(200, 150); }, 5000));
    window->miEvalGraphClick();
    QVERIFY(graph.isVisible());
    // Just below means a top of the frame's inclusive bottom plus one, at the main window's x of
    // 200.
    QVERIFY(testing::WaitFor([&] { return graph.pos() == QPoint(200, window->frameGeometry().bottom() + 1); }, 5000));
    QCOMPARE(graph.width(), window->width());
    const QPoint placed = graph.pos();
    const QSize graphSize = graph.size();

    window->move(window->x() + 30, window->y() - 20);
    // The graph follows the main window by the same offset, 30 right and 20 up.
    QVERIFY(testing::WaitFor([&] { return graph.pos() == placed + QPoint(30, -20); }, 5000));
    // The window records its last position, which the next move is measured from.
    QCOMPARE(window->GraphLastLeft, window->x());
    QCOMPARE(window->GraphLastTop, window->y());

    // A change of the main window's size moves the graph neither in place nor in size.
    window->resize(window->width() + 50, window->height() + 40);
    testing::ProcessPendingEvents();
    QCOMPARE(graph.pos(), placed + QPoint(30, -20));
    QCOMPARE(graph.size(), graphSize);

    // A hidden graph stays where it was.
    graph.hide();
    window->move(window->x() + 10, window->y() + 10);
    testing::ProcessPendingEvents();
    QCOMPARE(graph.pos(), placed + QPoint(30, -20));
    // Cleared before the local graph is destroyed, so that the window is left with no pointer to
    // it.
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
    // Three plies scored 1, 2 and 3; ply 3 is Cho's second move, so "cho 1".
    game.LastPly = game.CurPly = 3;
    for (int ply = 1; ply <= 3; ++ply)
        game.Scores[ply] = ply;
    window->miEvalGraphClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 1"));
    // Ply 2 is Han's first move.
    window->miPrevMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("han 0"));
    // Two more steps back reach ply 0, which has no bar.
    window->miPrevMoveClick();
    window->miPrevMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("none"));
    // Ply 1 is Cho's first move.
    window->miNextMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 0"));

    // A closed graph is left alone; Eval Graph brings it up to date.
    graph.hide();
    // Now at ply 2, but the hidden graph still marks Cho's first bar.
    window->miNextMoveClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 0"));
    // Opening the graph brings it up to date: Han's first bar.
    window->miEvalGraphClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("han 0"));
    fmEvalGraph = nullptr;
    // Set-up mode again, so that the shared window does not stay in a game.
    game.Mode = gmSetup;
}

// A 1,000-ply record loaded with the graph open: the graph follows every step
// and its bottom labels read as numbers.
void TestEvalGraph::longRecordStepsWithReadableAxis()
{
    TfmEvalGraph graph(window.get());
    fmEvalGraph = &graph;
    window->show();
    window->move(0, 0);
    window->miEvalGraphClick();
    QVERIFY(ShowLaidOut(graph));
    const QString path = programFolder.filePath(QStringLiteral("long.pgn"));
    // A record of 1000 plies is written to the program folder and then loaded.
    QVERIFY(testing::WriteBytes(path, testing::ChariotShuffleRecord(1000).toUtf8()));
    // Counts every rebuild of Cho's bars from here on.
    QSignalSpy rebuilt(&graph.ChoBars(), &QBarSet::valuesAdded);
    window->OpenRecordFile(path);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    QCOMPARE(window->Pgn.LastIndex, 999);
    // Loading builds the bars once, 500 for each side.
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(graph.ChoBars().count(), 500);
    QCOMPARE(graph.HanBars().count(), 500);
    // A loaded record starts at its opening position, which has no bar.
    QCOMPARE(GreenBar(graph), QStringLiteral("none"));
    window->bnNextClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 0"));
    // The last ply, 1000, is Han's 500th move; a step back from it gives Cho's 500th.
    window->bnLastClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("han 499"));
    window->bnPrevClick();
    QCOMPARE(GreenBar(graph), QStringLiteral("cho 499"));
    // Steps only move the green bar; the count is still the one rebuild of the loading.
    QCOMPARE(rebuilt.count(), 1);
    QVERIFY(testing::WaitFor([&] { return DrawnLabels(graph, Qt::AlignBottom).size() >= 3; }, 5000));
    // Every bottom label must parse as a whole number, so none of them is shortened.
    for (const QString &label : DrawnLabels(graph, Qt::AlignBottom)) {
        bool number = false;
        label.toInt(&number);
        QVERIFY2(number, qPrintable(label));
    }
    fmEvalGraph = nullptr;
    window->hide();
}

// Runs on a full-HD screen like the desk's, so that windows can be placed as there.
int main(int argc, char *argv[])
{
    // The returned value is held until main returns, and with it the temporary home.
    const auto home = testing::UseTemporaryHome();
    QTemporaryDir screenFolder;
    const QString screens = screenFolder.filePath(QStringLiteral("screens.json"));
    // Only under the offscreen platform, and before QApplication reads the platform: a single 1920
    // by 1080 screen named "desk" is described and handed over as the platform's configuration
    // file.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        if (!testing::WriteBytes(screens, R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920,
                                               "height": 1080, "logicalDpi": 96, "dpr": 1}]})"))
            return 1;
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    }
    QApplication app(argc, argv);
    // The application name is set before the cases run and the window is built.
    QApplication::setApplicationName(QStringLiteral("Tabok Janggi"));
    TestEvalGraph test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_evalgraph.moc"
