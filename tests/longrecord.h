// A record of any length for the evaluation graph: both chariots of the a
// file step up and back, and every move has a score that swings around zero.
#pragma once

#include "common/ucommon.h"
#include "pgntesting.h"

#include <cmath>

namespace testing {

inline QString ChariotShuffleRecord(int plies)
{
    static const char *const kMoves[] = {"a0a1", "a9a8", "a1a0", "a8a9"};
    QStringList lines;
    for (int ply = 0; ply < plies; ply += 2) {
        const double choScore = 3.0 * std::sin(ply / 40.0);
        QString line = QStringLiteral("%1. %2 {%3/12}")
                           .arg(ply / 2 + 1)
                           .arg(QLatin1String(kMoves[ply % 4]))
                           .arg(choScore, 0, 'f', 2);
        if (ply + 1 < plies)
            line += QStringLiteral(" %1 {%2/12}").arg(QLatin1String(kMoves[(ply + 1) % 4])).arg(-choScore * 0.9, 0, 'f', 2);
        lines << line;
    }
    return Record(QLatin1String(kStartFEN), lines);
}

}  // namespace testing
