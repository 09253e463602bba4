// The evaluation graph: the engine's score of every move as a bar chart, in a
// window of its own next to the main window. Cho's bar and Han's bar of one
// full move stand side by side; the bar of the move that led to the position
// on show is green.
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

// The vertical axis: its range, its number of labelled ticks and the decimals
// of the labels.
struct TScoreAxisRange {
    double Min = 0;
    double Max = 0;
    int TickCount = 0;
    int Decimals = 0;
    bool operator==(const TScoreAxisRange &other) const
    {
        return Min == other.Min && Max == other.Max && TickCount == other.TickCount && Decimals == other.Decimals;
    }
};

class TfmEvalGraph : public QWidget {
    Q_OBJECT
public:
    explicit TfmEvalGraph(QWidget *parent = nullptr);
    ~TfmEvalGraph() override;

    // Shows these scores. The bars, the axis marks and the vertical range are
    // rebuilt only when the scores differ from those on show; otherwise only
    // the green bar moves.
    void UpdateGraph(const TGraphScores &scores);
    // A score limited to -75..75 pawns; a value that is not a number passes.
    static double ClampScore(double x);
    // The chart's x of the left edge of a full move's slot (full moves count from 1).
    static double SlotLeft(int32_t fullMove);
    // A range with round ticks that holds low..high and at least one pawn each
    // way; its tick labels all differ.
    static TScoreAxisRange ScoreAxisRange(double low, double high);
    // Every how many marks one is labelled, so that labels labelWidth pixels
    // wide as drawn never crowd each other, nor are shortened, on a bottom
    // axis plotWidth pixels wide.
    static int32_t MarkLabelStep(int32_t markCount, double plotWidth, double labelWidth);

    // Opens the window next to the main window, where OpeningFrame says.
    void PlaceNextTo(const QWidget &mainWindow);
    // Moves the open window along with the main window: the place where it
    // belongs (where the user last put it, if the user moved it) moves by dx,
    // dy, and the window goes there as far as its screen allows, so that it
    // comes back to the same place when the main window does.
    void MoveBy(int32_t dx, int32_t dy);
    // The frame of a graph window frameHeight high, at least leastFrameWidth
    // wide, opening next to mainFrame within available: just below it and as
    // wide when it fits there; else beside it, to the right or else to the
    // left, as wide as the room there up to the main window's width; else,
    // over the main window, as low as available allows.
    static QRect OpeningFrame(const QRect &mainFrame, int32_t frameHeight, int32_t leastFrameWidth,
                              const QRect &available);
    // The nearest place of frame that lies within available.
    static QPoint KeptInside(const QRect &frame, const QRect &available);

    // The chart's parts, read by the tests.
    QBarSet &ChoBars() { return *cbsChoScore; }
    QBarSet &HanBars() { return *cbsHanScore; }
    QCategoryAxis &AxisX() { return *lcsAxisX; }
    QValueAxis &MarkAxis() { return *axisMarks; }
    QValueAxis &AxisY() { return *axisY; }
    QLineSeries &GuideLine() { return *clsGuideLine; }
    QLineSeries &GreenBarTop() { return *greenTop; }
    QChart &Chart() { return *chart; }

private:
    void BuildChart();
    void FillBars();
    void ShowGreenBar();
    void FillAxisMarks();
    void LabelMarks();
    void FitVerticalRange();
    void chkInvertChange();
    void chkView2Change();

    Ui::TfmEvalGraph *ui;
    QChart *chart = nullptr;
    QBarSet *cbsChoScore = nullptr;
    QBarSet *cbsHanScore = nullptr;
    QLineSeries *clsGuideLine = nullptr;
    QCategoryAxis *lcsAxisX = nullptr;  // the labels of the bottom marks
    QValueAxis *axisMarks = nullptr;    // the bottom marks, every ten full moves
    QValueAxis *axisY = nullptr;
    TGraphScores shown;
    bool barsUpToDate = false;  // the bars show shown.Scores with View2 as it is
    QLineSeries *greenTop = nullptr;   // the green bar: its top edge
    QLineSeries *greenBase = nullptr;  // and its edge on the zero line
    int32_t greenMove = -2;            // the move whose bar is green, -1 for none
    int32_t lastMark = 0;
    int32_t labelStep = 0;
    TScoreAxisRange verticalRange;
    QPoint belongsAt;  // where the window belongs next to the main window, perhaps off the screen
    QPoint placedAt;   // where it was last put on the screen
};

extern TfmEvalGraph *fmEvalGraph;
