// Where the evaluation graph window belongs when it is opened.
#pragma once

#include "dialogs/uevalgraph.h"

#include <QScreen>
#include <QString>
#include <algorithm>

namespace testing {

// Empty when the open graph lies where it opens next to the main window, on
// the main window's screen: just below it and as wide when there is room
// below; else beside it, right or else left, level with its top and as wide
// as the room there (up to the main window's width), covering none of it;
// else as low as the screen allows. Else what is wrong.
inline QString GraphPlacedNextTo(const QWidget &mainWindow, const TfmEvalGraph &graph)
{
    const QRect available = mainWindow.screen()->availableGeometry();
    const QRect main = mainWindow.frameGeometry();
    const QRect frame = graph.frameGeometry();
    const auto at = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3 wide").arg(rect.x()).arg(rect.y()).arg(rect.width());
    };
    if (!available.contains(frame))
        return QStringLiteral("off the screen: ") + at(frame);
    // A place of the graph's frame, moved onto the screen.
    const auto clampedLeft = [&](int left) {
        return std::clamp(left, available.left(), available.right() + 1 - frame.width());
    };
    const auto clampedTop = [&](int top) {
        return std::clamp(top, available.top(), available.bottom() + 1 - frame.height());
    };
    QRect expected;
    QString where;
    const int leastWidth = graph.minimumWidth() + frame.width() - graph.width();
    const int roomRight = available.right() - main.right();
    const int roomLeft = main.left() - available.left();
    const int widthOnScreen = std::min(main.width(), available.width());
    if (main.bottom() + frame.height() <= available.bottom()) {
        where = QStringLiteral("below");
        expected = QRect(clampedLeft(main.left()), clampedTop(main.bottom() + 1), widthOnScreen, frame.height());
    } else if (roomRight >= leastWidth) {
        where = QStringLiteral("right");
        expected = QRect(main.right() + 1, clampedTop(main.top()), std::min(main.width(), roomRight), frame.height());
    } else if (roomLeft >= leastWidth) {
        where = QStringLiteral("left");
        const int width = std::min(main.width(), roomLeft);
        expected = QRect(main.left() - width, clampedTop(main.top()), width, frame.height());
    } else {
        where = QStringLiteral("at the bottom of the screen");
        expected = QRect(clampedLeft(main.left()), clampedTop(main.bottom() + 1), widthOnScreen, frame.height());
    }
    if (frame != expected)
        return QStringLiteral("at %1 instead of %2 at %3").arg(at(frame), where, at(expected));
    if (where != QLatin1String("at the bottom of the screen") && frame.intersects(main))
        return QStringLiteral("over the main window");
    return {};
}

}  // namespace testing
