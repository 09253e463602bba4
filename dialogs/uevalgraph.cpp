#include "uevalgraph.h"

#include "ui_uevalgraph.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QChart>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineSeries>
#include <QScreen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

TfmEvalGraph *fmEvalGraph = nullptr;

namespace {
const QColor kChoColour(0, 0, 255);
const QColor kHanColour(255, 0, 0);
const QColor kShownMoveColour(0, 128, 0);
constexpr double kScoreLimit = 75.0;
constexpr int32_t kGuideLineEnd = 51;   // the zero line and the fixed marks reach full move 51
constexpr int32_t kGreenBarStale = -2;  // no move: the green bar is drawn anew
const QMargins kChartMargins(4, 4, 8, 4);
constexpr double kLabelTextMargins = 2;  // a drawn label is its text and a pixel either side

// Equal scores, a score that is not a number equal to another such.
bool SameScores(const std::vector<double> &a, const std::vector<double> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

void Refill(QBarSet &bars, const QList<qreal> &values)
{
    if (bars.count() > 0)
        bars.remove(0, bars.count());
    bars.append(values);
}

QBarSet *MakeBars(const QColor &colour)
{
    auto *bars = new QBarSet(QString());
    bars->setColor(colour);
    bars->setPen(Qt::NoPen);
    return bars;
}
}  // namespace

TGraphScores GraphScoresOf(const TGame &game, const TPGN &pgn)
{
    TGraphScores graph;
    if (game.Mode == gmReplay) {
        const int32_t moves = std::clamp(pgn.LastIndex + 1, 0, kMaxPly);
        graph.Scores.assign(pgn.Scores.begin(), pgn.Scores.begin() + moves);
        graph.Shown = pgn.CurIndex;
    } else {
        const int32_t plies = std::clamp(game.LastPly, 0, kMaxPly);
        graph.Scores.assign(game.Scores.begin() + 1, game.Scores.begin() + 1 + plies);
        graph.Shown = game.CurPly;
    }
    return graph;
}

TfmEvalGraph::TfmEvalGraph(QWidget *parent) : QWidget(parent, Qt::Window), ui(new Ui::TfmEvalGraph)
{
    ui->setupUi(this);
    BuildChart();
    connect(ui->bnClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->chkInvert, &QCheckBox::toggled, this, &TfmEvalGraph::chkInvertChange);
    connect(ui->chkView2, &QCheckBox::toggled, this, &TfmEvalGraph::chkView2Change);
    // How many mark labels fit depends on the width of the plot.
    connect(chart, &QChart::plotAreaChanged, this, &TfmEvalGraph::LabelMarks);
    UpdateGraph({});
}

TfmEvalGraph::~TfmEvalGraph()
{
    delete ui;
    if (fmEvalGraph == this)
        fmEvalGraph = nullptr;
}

double TfmEvalGraph::SlotLeft(int32_t fullMove) { return fullMove - 1.5; }

void TfmEvalGraph::BuildChart()
{
    chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(kChartMargins);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);

    // One slot per full move: Cho's bar on its left half, Han's on its right.
    auto *bars = new QBarSeries;
    cbsChoScore = MakeBars(kChoColour);
    cbsHanScore = MakeBars(kHanColour);
    bars->append(cbsChoScore);
    bars->append(cbsHanScore);
    bars->setBarWidth(1.0);
    clsGuideLine = new QLineSeries;
    clsGuideLine->setPen(QPen(Qt::black, 1));
    clsGuideLine->append(SlotLeft(1), 0);
    clsGuideLine->append(SlotLeft(kGuideLineEnd), 0);
    // The green bar lies over the bar of the move on show, so that a step
    // changes only this rectangle and leaves the many bars alone.
    greenTop = new QLineSeries;
    greenBase = new QLineSeries;
    auto *green = new QAreaSeries(greenTop, greenBase);
    greenTop->setParent(green);
    greenBase->setParent(green);
    green->setColor(kShownMoveColour);
    green->setPen(Qt::NoPen);
    chart->addSeries(bars);
    chart->addSeries(green);
    chart->addSeries(clsGuideLine);

    // The bottom has a mark every ten full moves, and below them the labels
    // of as many marks as fit.
    axisMarks = new QValueAxis;
    axisMarks->setTickType(QValueAxis::TicksDynamic);
    axisMarks->setTickAnchor(SlotLeft(1));
    axisMarks->setTickInterval(10);
    axisMarks->setMinorTickCount(0);
    axisMarks->setLabelsVisible(false);
    lcsAxisX = new QCategoryAxis;
    lcsAxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    lcsAxisX->setStartValue(SlotLeft(0));
    lcsAxisX->setLineVisible(false);
    lcsAxisX->setGridLineVisible(false);
    axisY = new QValueAxis;
    axisY->setMinorTickCount(0);
    chart->addAxis(axisMarks, Qt::AlignBottom);
    chart->addAxis(lcsAxisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series())
        for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(axisMarks), static_cast<QAbstractAxis *>(lcsAxisX),
                                    static_cast<QAbstractAxis *>(axisY)})
            series->attachAxis(axis);
    // The view lets go of the chart it made for itself: that one is freed here.
    const std::unique_ptr<QChart> madeByView(ui->Chart1->chart());
    ui->Chart1->setChart(chart);
    ui->Chart1->setRenderHint(QPainter::Antialiasing, false);
}

double TfmEvalGraph::ClampScore(double x)
{
    if (x > kScoreLimit)
        return kScoreLimit;
    if (x < -kScoreLimit)
        return -kScoreLimit;
    return x;
}

void TfmEvalGraph::UpdateGraph(const TGraphScores &scores)
{
    if (!barsUpToDate || !SameScores(scores.Scores, shown.Scores)) {
        shown.Scores = scores.Scores;
        FillBars();
        FillAxisMarks();
        FitVerticalRange();
    }
    shown.Shown = scores.Shown;
    ShowGreenBar();
}

// Han's scores read from Cho's side (negated) unless View2 keeps each side's own sign.
void TfmEvalGraph::FillBars()
{
    const bool ownSigns = ui->chkView2->isChecked();
    QList<qreal> cho, han;
    for (size_t move = 0; move < shown.Scores.size(); ++move) {
        const double score = shown.Scores[move];
        if (move % 2 == 0)
            cho << ClampScore(score);
        else
            han << ClampScore(ownSigns ? score : -score);
    }
    Refill(*cbsChoScore, cho);
    Refill(*cbsHanScore, han);
    greenMove = kGreenBarStale;
    barsUpToDate = true;
}

// The bar of the move that led to the position on show; none at the first position.
void TfmEvalGraph::ShowGreenBar()
{
    int32_t move = shown.Shown - 1;
    if (move < 0 || static_cast<size_t>(move) >= shown.Scores.size())
        move = -1;
    if (move == greenMove)
        return;
    greenMove = move;
    const QBarSet *bars = move % 2 == 0 ? cbsChoScore : cbsHanScore;
    const double height = move < 0 ? std::nan("") : bars->at(move / 2);
    if (std::isnan(height)) {
        greenTop->clear();
        greenBase->clear();
        return;
    }
    // Cho's bar fills the left half of the full move's slot, Han's the right half.
    const double left = SlotLeft(move / 2 + 1) + (move % 2 == 0 ? 0.0 : 0.5);
    greenTop->replace(QList<QPointF>{{left, height}, {left + 0.5, height}});
    greenBase->replace(QList<QPointF>{{left, 0}, {left + 0.5, 0}});
}

// Marks 1, 11, ..., 51, and every ten moves more up to just beyond the last full move.
void TfmEvalGraph::FillAxisMarks()
{
    const int32_t choBars = cbsChoScore->count();
    const int32_t mark = std::max(kGuideLineEnd, 10 * (choBars / 10 + 1) + 1);
    if (mark == lastMark)
        return;
    lastMark = mark;
    // The range reaches the last mark: a label beyond it would be drawn at the edge over another.
    axisMarks->setRange(SlotLeft(1), SlotLeft(lastMark));
    labelStep = 0;
    LabelMarks();
}

int32_t TfmEvalGraph::MarkLabelStep(int32_t markCount, double plotWidth, double labelWidth)
{
    // The chart gives each label of the axis an equal share of its width, less
    // padding on both sides, and shortens a label that does not fit.
    constexpr double kPadding = 8;
    constexpr double kGap = 12;
    if (markCount < 2 || plotWidth <= 0)
        return 1;
    int32_t step = 1;
    for (const int32_t candidate : {1, 2, 5, 10, 20, 50, 100}) {
        step = candidate;
        const int32_t labels = (markCount - 1) / step + 1;
        const double spacing = plotWidth * step / (markCount - 1);
        const double share = plotWidth / (labels + 1) - kPadding;
        if (labelWidth + kGap <= spacing && labelWidth <= share)
            break;
    }
    return step;
}

void TfmEvalGraph::LabelMarks()
{
    if (lastMark == 0)
        return;
    const int32_t markCount = (lastMark - 1) / 10 + 1;
    // The last mark's label is the widest, and may stand at the right end of the axis.
    const double labelWidth =
        QFontMetricsF(lcsAxisX->labelsFont()).horizontalAdvance(QString::number(lastMark)) + kLabelTextMargins;
    // Room right of the plot for the half of it that stands out; a new plot width brings us back here.
    QMargins margins = kChartMargins;
    margins.setRight(std::max(margins.right(), static_cast<int>(std::ceil(labelWidth / 2)) + 1));
    if (chart->margins() != margins)
        chart->setMargins(margins);
    const int32_t step = MarkLabelStep(markCount, chart->plotArea().width(), labelWidth);
    if (step == labelStep)
        return;
    labelStep = step;
    for (const QString &label : lcsAxisX->categoriesLabels())
        lcsAxisX->remove(label);
    for (int32_t mark = 1; mark <= lastMark; mark += 10 * step)
        lcsAxisX->append(QString::number(mark), SlotLeft(mark));
}

TScoreAxisRange TfmEvalGraph::ScoreAxisRange(double low, double high)
{
    // At most four intervals fit the height of the window.
    constexpr double kMostIntervals = 4;
    low = std::min(low, -1.0);
    high = std::max(high, 1.0);
    double step = 0;
    // Steps of 1, 2, 2.5 and 5 times a power of ten, the smallest that is few enough.
    for (double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / 10))); step == 0; magnitude *= 10)
        for (const double nice : {1.0, 2.0, 2.5, 5.0})
            if (std::ceil(high / (nice * magnitude)) - std::floor(low / (nice * magnitude)) <= kMostIntervals) {
                step = nice * magnitude;
                break;
            }
    TScoreAxisRange range;
    range.Min = std::floor(low / step) * step;
    range.Max = std::ceil(high / step) * step;
    range.TickCount = static_cast<int>(std::lround((range.Max - range.Min) / step)) + 1;
    // Enough decimals to tell the ticks apart: one for a step of 0.5 or 2.5.
    while (range.Decimals < 3 && std::abs(step * std::pow(10.0, range.Decimals) -
                                          std::round(step * std::pow(10.0, range.Decimals))) > 1e-9)
        ++range.Decimals;
    return range;
}

void TfmEvalGraph::FitVerticalRange()
{
    double low = 0, high = 0;
    for (const QBarSet *bars : {cbsChoScore, cbsHanScore})
        for (int index = 0; index < bars->count(); ++index)
            if (!std::isnan(bars->at(index))) {
                low = std::min(low, bars->at(index));
                high = std::max(high, bars->at(index));
            }
    const TScoreAxisRange range = ScoreAxisRange(low, high);
    if (range == verticalRange)
        return;
    verticalRange = range;
    axisY->setRange(range.Min, range.Max);
    axisY->setTickCount(range.TickCount);
    axisY->setLabelFormat(QStringLiteral("%.") + QString::number(range.Decimals) + QLatin1Char('f'));
}

void TfmEvalGraph::PlaceNextTo(const QWidget &mainWindow)
{
    const QRect mainFrame = mainWindow.frameGeometry();
    // The graph gets the same window decorations as the main window.
    const QSize decorations = mainFrame.size() - mainWindow.size();
    const QScreen *screen = mainWindow.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect frame = OpeningFrame(mainFrame, height() + decorations.height(),
                                     minimumWidth() + decorations.width(), available);
    resize(frame.width() - decorations.width(), height());
    show();
    move(frame.topLeft());
    belongsAt = placedAt = frame.topLeft();
}

void TfmEvalGraph::MoveBy(int32_t dx, int32_t dy)
{
    // Moved by the user since: that is where it belongs now.
    if (pos() != placedAt)
        belongsAt = pos();
    belongsAt += QPoint(dx, dy);
    const QRect frame(belongsAt, frameGeometry().size());
    // The screen that the window moves onto.
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    placedAt = available.isEmpty() ? belongsAt : KeptInside(frame, available);
    move(placedAt);
}

QRect TfmEvalGraph::OpeningFrame(const QRect &mainFrame, int32_t frameHeight, int32_t leastFrameWidth,
                                 const QRect &available)
{
    const QRect below(mainFrame.left(), mainFrame.bottom() + 1, mainFrame.width(), frameHeight);
    if (available.isEmpty())
        return below;
    const auto inside = [&](const QRect &frame) { return QRect(KeptInside(frame, available), frame.size()); };
    // Lifted onto the screen where there is no room below.
    const QRect belowOnScreen =
        inside(QRect(below.topLeft(), QSize(std::min(mainFrame.width(), available.width()), frameHeight)));
    if (below.bottom() <= available.bottom())
        return belowOnScreen;
    const int32_t roomRight = available.right() - mainFrame.right();
    if (roomRight >= leastFrameWidth) {
        const int32_t width = std::min(mainFrame.width(), roomRight);
        return inside(QRect(mainFrame.right() + 1, mainFrame.top(), width, frameHeight));
    }
    const int32_t roomLeft = mainFrame.left() - available.left();
    if (roomLeft >= leastFrameWidth) {
        const int32_t width = std::min(mainFrame.width(), roomLeft);
        return inside(QRect(mainFrame.left() - width, mainFrame.top(), width, frameHeight));
    }
    return belowOnScreen;
}

QPoint TfmEvalGraph::KeptInside(const QRect &frame, const QRect &available)
{
    const int32_t right = std::max(available.left(), available.right() + 1 - frame.width());
    const int32_t bottom = std::max(available.top(), available.bottom() + 1 - frame.height());
    return {std::clamp(frame.left(), available.left(), right), std::clamp(frame.top(), available.top(), bottom)};
}

void TfmEvalGraph::chkInvertChange() { axisY->setReverse(ui->chkInvert->isChecked()); }

void TfmEvalGraph::chkView2Change()
{
    FillBars();
    FitVerticalRange();
    ShowGreenBar();
}
