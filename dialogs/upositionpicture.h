// Draws a position onto the board picture with the piece pictures: the
// setup chooser's cells and preview, and the position editor's board.
#pragma once

#include "common/ucommon.h"

#include <QImage>
#include <array>

// A board picture of 9 by 10 squares and the piece pictures that fit it,
// taken as they are when the caller hands them in.
struct TBoardPictures {
    QImage Board;
    std::array<QImage, 16> Pieces;  // by piece code; one square in size
    int32_t SquareSize = 49;

    // From a table of piece pictures indexed by code + firstIndex (the main
    // window keeps its board-size pieces at the code, its editor-size ones at
    // the code + 16).
    static TBoardPictures From(const QImage &board, const std::array<QImage, 32> &pieceTable,
                               int32_t squareSize, int firstIndex = 0);
    // Whether two sets hold the same pictures at the same size.
    bool operator==(const TBoardPictures &other) const;
    bool operator!=(const TBoardPictures &other) const { return !(*this == other); }
};

// The board picture with the pieces of board on it: upright has Han's back
// rank at the top, turned has it at the bottom. The board picture itself and
// the piece pictures are never turned.
QImage DrawPosition(const TBoardPictures &pictures, const TBoard &board, bool upright);

// The same for a FEN; false, and picture unchanged, when fen is not a position.
bool DrawPositionFromFEN(const TBoardPictures &pictures, const QString &fen, bool upright, QImage &picture);

// A position picture fitted into a transparent square of side pixels,
// centred, its proportions kept.
QImage FitIntoSquare(const QImage &picture, int side);
