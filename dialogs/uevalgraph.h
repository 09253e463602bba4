// The evaluation graph: the engine's score after each ply, in a window of its
// own below the main window.
// The window itself is not built yet: while fmEvalGraph is null, Eval Graph
// does nothing and nothing is refreshed.
#pragma once

#include <QWidget>

class TfmEvalGraph : public QWidget {
public:
    using QWidget::QWidget;
    // Redraws the bars from the game on show.
    void UpdateGraph() {}
};

inline TfmEvalGraph *fmEvalGraph = nullptr;
