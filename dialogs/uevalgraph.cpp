#include "uevalgraph.h"

#include "ui_uevalgraph.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QChart>
#include <QLineSeries>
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
constexpr int32_t kGuideLineEnd = 51;  // the zero line and the fixed marks reach full move 51

void Refill(QBarSet &bars, const QList<qreal> &values)
{
    bars.deselectAllBars();
    if (bars.count() > 0)
        bars.remove(0, bars.count());
    bars.append(values);
}

QBarSet *MakeBars(const QColor &colour)
{
    auto *bars = new QBarSet(QString());
    bars->setColor(colour);
    bars->setPen(Qt::NoPen);
    bars->setSelectedColor(kShownMoveColour);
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
    chart->setMargins(QMargins(4, 4, 8, 4));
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
    chart->addSeries(bars);
    chart->addSeries(clsGuideLine);

    lcsAxisX = new QCategoryAxis;
    lcsAxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    lcsAxisX->setStartValue(SlotLeft(0));
    axisY = new QValueAxis;
    axisY->setMinorTickCount(0);
    axisY->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(lcsAxisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(lcsAxisX);
        series->attachAxis(axisY);
    }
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
    shown = scores;
    FillBars();
    FillAxisMarks(cbsChoScore->count());
    FitVerticalRange();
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
    // The move that led to the position on show; none at the first position.
    const int32_t move = shown.Shown - 1;
    if (move >= 0 && static_cast<size_t>(move) < shown.Scores.size())
        (move % 2 == 0 ? cbsChoScore : cbsHanScore)->selectBar(move / 2);
}

// Marks 1, 11, ..., 51, and every ten moves more up to just beyond the last full move.
void TfmEvalGraph::FillAxisMarks(int32_t choBars)
{
    for (const QString &label : lcsAxisX->categoriesLabels())
        lcsAxisX->remove(label);
    const int32_t lastMark = std::max(kGuideLineEnd, 10 * (choBars / 10 + 1) + 1);
    for (int32_t mark = 1; mark <= lastMark; mark += 10)
        lcsAxisX->append(QString::number(mark), SlotLeft(mark));
    // The range reaches the last mark: a label beyond it would be drawn at the edge over another.
    lcsAxisX->setRange(SlotLeft(1), SlotLeft(lastMark));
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
    if (low == high)
        high = low + 1;
    axisY->setRange(low, high);
    axisY->applyNiceNumbers();
}

void TfmEvalGraph::chkInvertChange() { axisY->setReverse(ui->chkInvert->isChecked()); }

void TfmEvalGraph::chkView2Change() { UpdateGraph(shown); }
