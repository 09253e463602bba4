/*
 * Builds a picture set from a larger piece table, compares sets by image identity, and draws a
 * position onto a copy of the board picture, either from a board or from a FEN. It can also fit
 * such a picture centred into a transparent square. DrawPositionFromFEN parses the FEN first and
 * leaves its output untouched when parsing fails. FitIntoSquare is what the setup chooser's cell
 * pictures pass through.
 */
#include "upositionpicture.h"

#include <QPainter>

TBoardPictures TBoardPictures::From(const QImage &board, const std::array<QImage, 32> &pieceTable,
                                    int32_t squareSize, int firstIndex)
{
    TBoardPictures pictures;
    pictures.Board = board;
    pictures.SquareSize = squareSize;
    // Copies codes 0 to 15 from pieceTable[code + firstIndex], so firstIndex must stay within 0 to
    // 16 for every read to land in the 32-entry table; 16 reads entries 16 to 31.
    for (int code = 0; code < static_cast<int>(pictures.Pieces.size()); ++code)
        pictures.Pieces[code] = pieceTable[code + firstIndex];
    return pictures;
}

bool TBoardPictures::operator==(const TBoardPictures &other) const
{
    // cacheKey compares image identity, not pixels: copies of one QImage match, while equal pixels
    // loaded twice do not, so a caller sees a change only when handed different images.
    if (SquareSize != other.SquareSize || Board.cacheKey() != other.Board.cacheKey())
        return false;
    for (size_t code = 0; code < Pieces.size(); ++code)
        if (Pieces[code].cacheKey() != other.Pieces[code].cacheKey())
            return false;
    return true;
}

QImage DrawPosition(const TBoardPictures &pictures, const TBoard &board, bool upright)
{
    QImage picture = pictures.Board.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    const int32_t s = pictures.SquareSize;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 1; column <= kBoardColumns; ++column) {
            const int32_t code = board.at(row, column);
            // Empty squares and codes with no picture slot are skipped.
            if (code <= pcEmpty || code >= static_cast<int32_t>(pictures.Pieces.size()))
                continue;
            // Turned mirrors both axes: column 1 of row 0 lands at ((kBoardColumns - 1) s,
            // (kBoardRows - 1) s), the far corner.
            const QPoint corner = upright ? QPoint((column - 1) * s, row * s)
                                          : QPoint((kBoardColumns - column) * s, (kBoardRows - 1 - row) * s);
            painter.drawImage(corner, pictures.Pieces[code]);
        }
    }
    return picture;
}

bool DrawPositionFromFEN(const TBoardPictures &pictures, const QString &fen, bool upright, QImage &picture)
{
    TFEN parsed;
    if (!ParseFEN(fen, parsed))
        return false;
    picture = DrawPosition(pictures, parsed.Board, upright);
    return true;
}

QImage FitIntoSquare(const QImage &picture, int side)
{
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    if (picture.isNull())
        return square;
    // E.g. a 221 by 245 picture fitted into side 100 scales to about 90 by 100 and is drawn 5
    // pixels in from the left.
    const QImage fitted = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);
    return square;
}
