// The evaluation graph: the engine's score of every move as a bar chart, in a
// window of its own below the main window. Cho's bar and Han's bar of one full
// move stand side by side; the bar of the move that led to the position on
// show is green.
#pragma once

#include "common/ucommon.h"

#include <QWidget>
#include <vector>

namespace Ui {
class TfmEvalGraph;
}
class QBarSet;
class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;

// What the graph shows: the score in pawns of every move in the order played
// (Cho's first) and the number of moves that led to the position on show.
struct TGraphScores {
    std::vector<double> Scores;
    int32_t Shown = 0;
};

// The scores of the live game, or of the loaded record while it is replayed.
TGraphScores GraphScoresOf(const TGame &game, const TPGN &pgn);

class TfmEvalGraph : public QWidget {
    Q_OBJECT
public:
    explicit TfmEvalGraph(QWidget *parent = nullptr);
    ~TfmEvalGraph() override;

    // Redraws every bar and the axis marks from these scores; they are kept
    // for View2.
    void UpdateGraph(const TGraphScores &scores);
    // A score limited to -75..75 pawns; a value that is not a number passes.
    static double ClampScore(double x);
    // The chart's x of the left edge of a full move's slot (full moves count from 1).
    static double SlotLeft(int32_t fullMove);

    // The chart's parts, read by the tests.
    QBarSet &ChoBars() { return *cbsChoScore; }
    QBarSet &HanBars() { return *cbsHanScore; }
    QCategoryAxis &AxisX() { return *lcsAxisX; }
    QValueAxis &AxisY() { return *axisY; }
    QLineSeries &GuideLine() { return *clsGuideLine; }

private:
    void BuildChart();
    void FillBars();
    void FillAxisMarks(int32_t choBars);
    void FitVerticalRange();
    void chkInvertChange();
    void chkView2Change();

    Ui::TfmEvalGraph *ui;
    QChart *chart = nullptr;
    QBarSet *cbsChoScore = nullptr;
    QBarSet *cbsHanScore = nullptr;
    QLineSeries *clsGuideLine = nullptr;
    QCategoryAxis *lcsAxisX = nullptr;
    QValueAxis *axisY = nullptr;
    TGraphScores shown;
};

extern TfmEvalGraph *fmEvalGraph;
