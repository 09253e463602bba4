/*
 * Draws the board into off-screen images and combines them when the board view paints. DrawBoard
 * rebuilds BoardBuffer from BoardPicture and the pieces. Move arrows go into ArrowLayer and target
 * rings into HighlightLayer. BoardPaint draws the buffer at kBoardOrigin, then either the dragged
 * piece with its rings or the arrow layer, then the coordinate labels. ScreenCell and SquareRect
 * map board squares to screen cells according to Game.BoardUpright, and FormPaint only schedules a
 * repaint, so changes to the buffers appear at the next paint.
 */
#include "umain.h"

#include "ui_umain.h"

#include <QPainter>
#include <cmath>

namespace {
// The view offset of BoardBuffer and both layers; all buffer coordinates are relative to it.
const QPoint kBoardOrigin(8, 8);
const QColor kLastMoveColour(128, 128, 128);
const QColor kPvMoveColour(255, 255, 0);
const QColor kEmptyTargetColour(255, 255, 0);
const QColor kCaptureTargetColour(255, 0, 255);

// Only codes 1 to 15, without 8, index a picture in PiecePictures; any other code draws nothing.
bool IsPieceCode(int32_t code) { return code > 0 && code < 16 && code != 8; }

// The screen cell (column, row) of a board square in the given orientation.
QPoint ScreenCell(bool upright, int32_t row, int32_t column)
{
    // Upright, column 1 is screen x 0 and row 0 is screen y 0; rotated, both flip, so row 0,
    // column 1 lands on cell (8, 9).
    return upright ? QPoint(column - 1, row) : QPoint(9 - column, 9 - row);
}

// std::nearbyint follows the current rounding mode, which by default rounds halves to even.
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

// An arrow between two screen cells (given row first), or the pass mark when they are equal.
void PaintArrow(int32_t y1, int32_t x1, int32_t y2, int32_t x2, QPainter &painter, const QColor &colour,
                int32_t squareSize, int32_t halfSquare, int32_t pieceOffset)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    // Cell centres: with the default sizes 49, 24 and 25, cell x 2, y 3 gives (122, 172).
    int X1 = x1 * squareSize + halfSquare, Y1 = y1 * squareSize + pieceOffset;
    int X2 = x2 * squareSize + halfSquare, Y2 = y2 * squareSize + pieceOffset;
    const bool passMark = x1 == x2 && y1 == y2;
    // For a pass, a ring of radius pieceOffset is drawn round the square. The two points are then
    // moved to lie under it, one square apart: with the default sizes, 30 px right and 19 px left
    // of the centre, both 23 px down. This makes the arrow head point left at the ring's open end
    // without drawing a line.
    if (passMark) {
        const int P = pieceOffset;
        // From straight down, counter-clockwise round to the lower left.
        painter.drawArc(QRect(X2 - P, Y2 - P, 2 * P, 2 * P), 270 * 16, 315 * 16);
        X1 = X1 + squareSize - halfSquare + 5;
        Y1 = Y1 + halfSquare - 1;
        X2 = X2 - halfSquare + 5;
        Y2 = Y2 + halfSquare - 1;
    }
    // The length is never zero: distinct cells differ, and a pass mark's points are exactly
    // squareSize apart.
    const double dx = X2 - X1, dy = Y2 - Y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length, uy = dy / length;
    // The tip stops 12 px short of the target's centre and the shaft starts 6 px past the
    // source's. The head is 12 px long and 10 px wide.
    const QPoint tip(X2 - Nearest(12 * ux), Y2 - Nearest(12 * uy));
    if (!passMark)
        painter.drawLine(QPoint(X1 + Nearest(6 * ux), Y1 + Nearest(6 * uy)), tip);
    const QPoint base(tip.x() - Nearest(12 * ux), tip.y() - Nearest(12 * uy));
    const QPoint side(Nearest(5 * uy), Nearest(-5 * ux));
    const QPoint head[] = {tip, base + side, base - side};
    painter.drawPolygon(head, 3);
    painter.restore();
}
}  // namespace

// The rectangle is in buffer coordinates; kBoardOrigin is added only when painting the view.
QRect TfmMain::SquareRect(int32_t row, int32_t column) const
{
    const QPoint cell = ScreenCell(Game.BoardUpright, row, column);
    return QRect(cell.x() * SquareSize, cell.y() * SquareSize, SquareSize, SquareSize);
}

void TfmMain::FormPaint() { ui->bvBoard->update(); }

void TfmMain::DrawCoordinates(QPainter &painter)
{
    const bool upright = Game.BoardUpright;
    // File labels sit below the ten rows and rank labels right of the nine columns, both in view
    // coordinates.
    painter.drawImage(QPoint(8, 10 * SquareSize + 9), upright ? FileLabels : FileLabelsRotated);
    painter.drawImage(QPoint(9 * SquareSize + 9, 8), upright ? RankLabels : RankLabelsRotated);
}

void TfmMain::RestoreSquare(int32_t row, int32_t column)
{
    const QRect area = SquareRect(row, column);
    QPainter painter(&BoardBuffer);
    // Source mode copies the bare board's pixels over the square, replacing a piece instead of
    // blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), BoardPicture, area);
}

void TfmMain::DrawPiece(int32_t row, int32_t column, int32_t code, bool show)
{
    if (IsPieceCode(code)) {
        QPainter painter(&BoardBuffer);
        // The default composition blends the piece's transparent parts over the board.
        painter.drawImage(SquareRect(row, column).topLeft(), PiecePictures[code]);
    }
    if (show)
        FormPaint();
}

void TfmMain::DrawBoard(const TBoard &board)
{
    {
        QPainter painter(&BoardBuffer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, BoardPicture);
    }
    for (int32_t row = 0; row < kBoardRows; ++row)
        for (int32_t column = 1; column <= kBoardColumns; ++column)
            if (board.at(row, column) != pcEmpty)
                DrawPiece(row, column, board.at(row, column), false);
}

QRect TfmMain::LiftedPieceRect() const
{
    // With the default sizes, d is 25 + 4 = 29, so the piece's corner sits 29 px up and left of
    // the drag point.
    const int32_t d = PieceOffset + SquareSize / 10;
    return QRect(DragPoint - QPoint(d, d) + kBoardOrigin, QSize(SquareSize, SquareSize));
}

void TfmMain::DrawLiftedPiece(int32_t x, int32_t y)
{
    // The old area is taken before DragPoint moves, so the repaint also erases the piece where it
    // was.
    const QRect before = LiftedPieceRect();
    DragPoint = QPoint(x, y);
    // Rings can be anywhere on the board, so a changed ring set redraws the layer and the whole
    // view.
    if (!Highlights.isEmpty() && Highlights != HighlightsDrawn) {
        DrawHighlights();
        ui->bvBoard->update();
        return;
    }
    ui->bvBoard->update(before.united(LiftedPieceRect()));
}

void TfmMain::DrawHighlights()
{
    HighlightLayer.fill(Qt::transparent);
    QPainter painter(&HighlightLayer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Rings are magenta on occupied squares (captures) and yellow on empty ones, judged at CurPly.
    // Names that cannot be read are skipped.
    const TBoard &board = Game.Boards[Game.CurPly];
    for (const QString &name : Highlights) {
        int32_t row, column;
        if (!ReadSquareName(name, 0, row, column))
            continue;
        const QPointF centre = SquareRect(row, column).topLeft() + QPointF(HalfSquare + 0.5, HalfSquare + 0.5);
        painter.setPen(QPen(board.at(row, column) != pcEmpty ? kCaptureTargetColour : kEmptyTargetColour, 3));
        painter.drawEllipse(centre, 7, 7);
    }
    // BoardPaint shows the layer only while this equals Highlights, so stale rings never appear.
    HighlightsDrawn = Highlights;
}

bool TfmMain::PointToSquare(int32_t x, int32_t y, int32_t &row, int32_t &column) const
{
    // Floor division keeps points in the 9 px margin negative: x = 5 gives j = -1, which is column
    // 0 upright and falls off the board.
    const int32_t i = FloorDiv(y - 9, SquareSize);
    const int32_t j = FloorDiv(x - 9, SquareSize);
    row = Game.BoardUpright ? i : 9 - i;
    column = Game.BoardUpright ? j + 1 : 9 - j;
    if (IsOnBoard(row, column, 9))
        return true;
    // A miss leaves both outputs at -1.
    row = -1;
    column = -1;
    return false;
}

void TfmMain::DrawBoardArrow(int32_t row1, int32_t column1, int32_t row2, int32_t column2, const QColor &colour)
{
    const QPoint from = ScreenCell(Game.BoardUpright, row1, column1);
    const QPoint to = ScreenCell(Game.BoardUpright, row2, column2);
    QPainter painter(&ArrowLayer);
    PaintArrow(from.y(), from.x(), to.y(), to.x(), painter, colour, SquareSize, HalfSquare, PieceOffset);
}

void TfmMain::ClearArrowLayer() { ArrowLayer.fill(Qt::transparent); }

bool TfmMain::FindGeneral(const TBoard &board, int32_t side, int32_t &row, int32_t &column) const
{
    // Only the palace is searched: rows 7 to 9 for Cho, 0 to 2 for Han, columns 4 to 6 in each
    // case.
    const int32_t general = side == sideCho ? pcChoGeneral : pcHanGeneral;
    const int32_t firstRow = side == sideCho ? 7 : 0;
    for (row = firstRow; row < firstRow + 3; ++row)
        for (column = 4; column <= 6; ++column)
            if (board.at(row, column) == general)
                return true;
    row = -1;
    column = -1;
    return false;
}

void TfmMain::DrawMoveArrow(const TBoard &board, const QString &move, int32_t side, bool clear, const QColor &colour)
{
    if (clear)
        ClearArrowLayer();
    int32_t row1, column1, row2, column2;
    // A pass becomes a same-square arrow, drawn as the pass mark, on the mover's general. Without
    // a general nothing is drawn, though the layer may already have been cleared.
    if (move == QLatin1String(kPassMove)) {
        if (FindGeneral(board, side, row1, column1))
            DrawBoardArrow(row1, column1, row1, column1, colour);
        return;
    }
    // Only moves between two real squares are drawn: engine text is not trusted blindly.
    if (ReadMoveSquares(move, row1, column1, row2, column2))
        DrawBoardArrow(row1, column1, row2, column2, colour);
}

void TfmMain::ShowReplayPosition(int32_t k)
{
    if (k < 0 || k > kMaxPly)
        return;
    DrawBoard(Pgn.Boards[k]);
    // The arrow on board k is the move at index k - 1. The side matters only for a pass, to find
    // the general.
    if (k > Pgn.FirstIndex && k - 1 < kMaxPly)
        DrawMoveArrow(Pgn.Boards[k], Pgn.Moves[k - 1], IsOdd(k), true, kLastMoveColour);
    ui->laChoClock->setText(QStringLiteral("--:--"));
    ui->laHanClock->setText(QStringLiteral("--:--"));
    ui->laChoScore->setText(MaterialText(ChoMaterial(Pgn.Boards[k])));
    ui->laHanScore->setText(MaterialText(HanMaterial(Pgn.Boards[k])));
    MarkSideToMove(IsEven(k));
    ui->bnFirst->setEnabled(Pgn.CurIndex > Pgn.FirstIndex);
    ui->bnPrev->setEnabled(Pgn.CurIndex > Pgn.FirstIndex);
    ui->bnNext->setEnabled(Pgn.CurIndex <= Pgn.LastIndex);
    ui->bnLast->setEnabled(Pgn.CurIndex <= Pgn.LastIndex);
}

void TfmMain::DrawLivePieces(int32_t ply)
{
    DrawBoard(Game.Boards[ply]);
    // The lifted piece's square shows the bare board, so the piece appears only at the drag point.
    if (LiftedPiece != 0)
        RestoreSquare(LiftedRow, LiftedCol);
}

void TfmMain::DrawLivePly(int32_t ply)
{
    DrawLivePieces(ply);
    DrawLastMoveArrow(ply);
}

void TfmMain::DrawLastMoveArrow(int32_t ply)
{
    // At the first ply no move led there, so the layer is left empty.
    if (ply > Game.FirstPly)
        DrawMoveArrow(Game.Boards[ply], Game.Moves[ply], IsOdd(ply), true, kLastMoveColour);
    else
        ClearArrowLayer();
}

void TfmMain::RedrawLiveArrows()
{
    const int32_t ply = Game.CurPly;
    if (ply < 0 || ply > kMaxPly)
        return;
    DrawLastMoveArrow(ply);
    // The principal-move arrow is added on top of the last-move arrow, only for a four-character
    // move at the latest ply.
    if (Game.PvMove.size() == 4 && ply == Game.LastPly)
        DrawMoveArrow(Game.Boards[ply], Game.PvMove, IsEven(ply), false, kPvMoveColour);
}

void TfmMain::RedrawLiveBoard()
{
    const int32_t ply = Game.CurPly;
    if (ply < 0 || ply > kMaxPly)
        return;
    DrawLivePieces(ply);
    RedrawLiveArrows();
}

bool TfmMain::ArrowLayerOnShow() const
{
    switch (Game.Mode) {
    case gmPlaying:
    case gmGameOver:
        return Game.CurPly > Game.FirstPly;
    case gmAnalysis:
        // In analysis the arrows also show at the first ply, where only a principal-move arrow can
        // be drawn.
        return Game.CurPly >= Game.FirstPly;
    case gmReplay:
        return Pgn.CurIndex > Pgn.FirstIndex;
    default:
        return false;
    }
}

void TfmMain::BoardPaint(QPainter &painter)
{
    painter.drawImage(kBoardOrigin, BoardBuffer);
    if (IsPieceCode(LiftedPiece)) {
        // While a piece is dragged: the piece over the buffer, the target rings, no arrows.
        painter.save();
        // Clipping to the buffer keeps a piece dragged past the edge off the labels and margins.
        painter.setClipRect(QRect(kBoardOrigin, BoardBuffer.size()), Qt::IntersectClip);
        painter.drawImage(LiftedPieceRect().topLeft(), PiecePictures[LiftedPiece]);
        painter.restore();
        if (!Highlights.isEmpty() && Highlights == HighlightsDrawn)
            painter.drawImage(kBoardOrigin, HighlightLayer);
    } else if (ArrowLayerOnShow()) {
        painter.drawImage(kBoardOrigin, ArrowLayer);
    }
    DrawCoordinates(painter);
}
