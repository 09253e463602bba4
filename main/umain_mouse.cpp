#include "umain.h"

#include "main/ubestmovecache.h"
#include "main/uenginewatch.h"
#include "sound/usound.h"
#include "ui_umain.h"

#include <QCoreApplication>
#include <QThread>

namespace {

QString rsillegalmovepanel() { return QCoreApplication::translate("TfmMain", "< Illegal move: %1 of %2"); }

constexpr int32_t kLastCachedPly = 30;
constexpr int32_t kCachedReplyDelayMs = 500;
constexpr int32_t kCachedReplyCentiseconds = 50;

// The squares a "highlight" diagram marks, in FEN layout from rank 9 down.
// Marks outside a0..i9 are dropped.
QStringList MarkedSquares(const QString &diagram)
{
    QStringList squares;
    WalkPlacement(diagram, [&squares](int32_t row, int32_t column, QChar) {
        if (IsOnBoard(row, column, kBoardColumns))
            squares << SquareName(row, column);
    });
    return squares;
}
}  // namespace

int32_t &TfmMain::EngineClock() { return Game.HumanIsCho ? Game.HanClock : Game.ChoClock; }
int32_t &TfmMain::HumanClock() { return Game.HumanIsCho ? Game.ChoClock : Game.HanClock; }

bool TfmMain::MayLift(Qt::MouseButton button) const
{
    const bool engineMayWait = (Game.Mode == gmPlaying && !Engine.Thinking) || Game.Mode == gmAnalysis;
    return Engine.Connected && !Engine.PassPending && LiftedPiece == 0 && Game.CurPly >= Game.LastPly
        && Game.CurPly >= 0 && Game.CurPly < kMaxPly && engineMayWait && button == Qt::LeftButton;
}

void TfmMain::BoardMouseDown(Qt::MouseButton button, int x, int y)
{
    int32_t row, column;
    if (!MayLift(button) || !PointToSquare(x, y, row, column))
        return;
    const int32_t piece = Game.Boards[Game.CurPly].at(row, column);
    if (!(Game.HumanIsCho ? IsChoPiece(piece, true) : IsHanPiece(piece, true)))
        return;
    LiftedPiece = piece;
    LiftedRow = row;
    LiftedCol = column;
    Highlights.clear();
    HighlightsDrawn.clear();
    RestoreSquare(row, column);
    DrawLiftedPiece(x, y);
    FormPaint();
    SendCommand(Engine, QStringLiteral("lift ") + SquareName(row, column));
    // The ping's answer settles the lift whatever the engine answered to it.
    EngineWatch->LiftSent(SendPing());
}

void TfmMain::BoardMouseMove(int x, int y)
{
    if (LiftedPiece == 0)
        return;
    int32_t row, column;
    if (PointToSquare(x, y, row, column))
        DrawLiftedPiece(x, y);
    else
        CancelDrag();
}

void TfmMain::BoardMouseUp(Qt::MouseButton button, int x, int y)
{
    int32_t row, column;
    if (LiftedPiece == 0 || button != Qt::LeftButton || !PointToSquare(x, y, row, column))
        return;
    const QString move = SquareName(LiftedRow, LiftedCol) + SquareName(row, column);
    // The record has room for the move: the press was refused otherwise.
    if (Highlights.contains(SquareName(row, column)) && Game.CurPly >= 0 && Game.CurPly < kMaxPly)
        PlayUserMove(row, column, move);
    else
        RefuseDrop(move);
    Highlights.clear();
}

void TfmMain::CancelDrag()
{
    DropLiftedPiece();
    PlaySoundEffect(seIllegal);
}

void TfmMain::RefuseDrop(const QString &move)
{
    const int32_t piece = LiftedPiece;
    LiftedPiece = 0;
    PlaySoundEffect(seIllegal);
    SetStatus(1, rsillegalmovepanel().arg(move, PieceToChar(piece)));
    DrawPiece(LiftedRow, LiftedCol, piece, true);
}

void TfmMain::PlayUserMove(int32_t row, int32_t column, const QString &move)
{
    const int32_t piece = LiftedPiece;
    TBoard &next = Game.Boards[Game.CurPly + 1];
    next = Game.Boards[Game.CurPly];
    next.set(LiftedRow, LiftedCol, pcEmpty);
    next.set(row, column, piece);
    LiftedPiece = 0;
    RestoreSquare(row, column);
    DrawPiece(row, column, piece, true);
    SendCommand(Engine, QStringLiteral("put ") + SquareName(row, column));
    AddMoveToGame(move);
    // A move that fills the record has ended the game: no reply is asked for.
    if (Game.Mode == gmGameOver)
        return;
    QString reply;
    int32_t ply, score;
    if (FindCachedReply(reply, ply, score))
        PlayCachedReply(move, reply, ply, score);
    else
        LetEngineReply(move);
}

// A stored reply to the position after the user's move, searched at least as
// deep as asked now, and a move of the engine's side in that position.
bool TfmMain::FindCachedReply(QString &reply, int32_t &ply, int32_t &score)
{
    const int32_t current = Game.CurPly;
    if (Game.Mode != gmPlaying || current < 0 || current > kLastCachedPly || !BestMoves || !BestMoves->IsOpen())
        return false;
    const TBoard &board = Game.Boards[current];
    const int32_t side = IsEven(current);
    if (!BestMoves->LookupBestMove(TBestMoveCache::PositionKey(board, side), ply, score, reply))
        return false;
    return ply >= Engine.SearchDepth && reply.size() == 4 && reply != QLatin1String(kPassMove)
        && IsMoveSane(board, side, reply);
}

void TfmMain::PlayCachedReply(const QString &move, const QString &reply, int32_t ply, int32_t score)
{
    SendCommand(Engine, QStringLiteral("force"));
    Engine.ForceMode = true;
    SendUserMove(EngineClock(), HumanClock(), move);
    // Until the reply is played the controls are those of the engine thinking.
    Engine.Thinking = true;
    UpdateGameInfo();
    UpdateControls();
    // The user's move stays on show while the reply waits.
    ui->bvBoard->repaint();
    QThread::msleep(kCachedReplyDelayMs);
    LogLine(QStringLiteral("cached best move ") + reply);
    SetStatus(1, QStringLiteral("< move ") + reply);
    Engine.ThinkRes.Depth = ply;
    Engine.ThinkRes.Score = score;
    ApplyEngineMove(reply);
    EngineClock() -= kCachedReplyCentiseconds;
    SendUserMove(EngineClock(), HumanClock(), reply);
    SentMoveCached = true;
    UpdateGameInfo();
    UpdateControls();
    FormPaint();
}

void TfmMain::LetEngineReply(const QString &move)
{
    Engine.Thinking = true;
    Engine.ThinkRes.Depth = 0;
    SendUserMove(EngineClock(), HumanClock(), move);
    UpdateGameInfo();
    UpdateControls();
    FormPaint();
    if (Engine.ForceMode)
        EngineTurn();
}

// A "highlight" marks targets for the piece in hand only when it answers the
// latest lift; a late answer to an earlier lift is dropped.
void TfmMain::ProcessHighlight(const QString &diagram)
{
    if (!EngineWatch->HighlightIsForLatestLift() || LiftedPiece == 0)
        return;
    for (const QString &square : MarkedSquares(diagram))
        if (!Highlights.contains(square))
            Highlights << square;
    SetStatus(1, Highlights.join(QLatin1Char(',')));
    DrawLiftedPiece(DragPoint.x(), DragPoint.y());
}
