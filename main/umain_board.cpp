#include "umain.h"

#include "ui_umain.h"

void TfmMain::DrawCoordinates(QPainter &painter) {}
void TfmMain::RestoreSquare(int32_t, int32_t) {}
void TfmMain::DrawPiece(int32_t, int32_t, int32_t, bool) {}
void TfmMain::DrawBoard(const TBoard &board) {}
void TfmMain::DrawLiftedPiece(int32_t, int32_t) {}
bool TfmMain::PointToSquare(int32_t, int32_t, int32_t &row, int32_t &column) const { return false; }
void TfmMain::DrawBoardArrow(int32_t, int32_t, int32_t, int32_t, const QColor &colour) {}
void TfmMain::ClearArrowLayer() {}
void TfmMain::DrawMoveArrow(const TBoard &board, const QString &move, int32_t, bool, const QColor &colour) {}
void TfmMain::ShowReplayPosition(int32_t) {}
void TfmMain::BoardPaint(QPainter &) {}
