// Where the evaluation graph window belongs when it is opened.
#pragma once

#include "dialogs/uevalgraph.h"

#include <QScreen>
#include <QString>

namespace testing {

// Empty when the open graph lies just below the main window and is as wide,
// as far as the main window's screen allows; else what is wrong.
inline QString GraphPlacedBelow(const QWidget &mainWindow, const TfmEvalGraph &graph)
{
    const QRect available = mainWindow.screen()->availableGeometry();
    const QPoint place =
        TfmEvalGraph::PlaceBelowIn(mainWindow.frameGeometry(), graph.frameGeometry().size(), available);
    if (graph.pos() != place)
        return QStringLiteral("at %1,%2 instead of %3,%4").arg(graph.x()).arg(graph.y()).arg(place.x()).arg(place.y());
    const bool fits = mainWindow.frameGeometry().width() <= available.width();
    const int32_t width = fits ? graph.width() : graph.frameGeometry().width();
    const int32_t expected = fits ? mainWindow.width() : available.width();
    if (width != expected)
        return QStringLiteral("%1 wide instead of %2").arg(width).arg(expected);
    return {};
}

}  // namespace testing
