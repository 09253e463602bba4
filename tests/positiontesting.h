// Test positions, for the tests with and without a window.
#pragma once

#include "common/ucommon.h"

#include <QString>
#include <QtGlobal>

namespace testing {

// Only the two generals.
inline const char *const kClearFEN = "9/4k4/9/9/9/9/9/9/4K4/9 w 0 1";
// Without one Han chariot and two Han soldiers.
inline const char *const kShortFEN = "rhea1aeh1/4k4/1c5c1/2p1p1p2/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1";

// The board of a test position, which must parse.
inline TBoard BoardOf(const QString &fen)
{
    TFEN parsed;
    if (!ParseFEN(fen, parsed))
        qFatal("test position does not parse: %s", qPrintable(fen));
    return parsed.Board;
}

}  // namespace testing
