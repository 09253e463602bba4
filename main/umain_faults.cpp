// The game flow under faults of the engine: moves it may not make, moves it
// refuses, an engine that stops or does not answer.
#include "umain.h"

#include "main/ubestmovecache.h"
#include "main/uenginewatch.h"
#include "sound/usound.h"
#include "ui_umain.h"

namespace {
const QLatin1String kIllegalMovePrefix("Illegal move: ");
}  // namespace

bool TfmMain::EngineMayMove(const QString &move, QString &reason) const
{
    const int32_t ply = Game.LastPly;
    // In an automatic game the engine plays both sides, at each "go" of the command line.
    const bool automatic = timerAuto->isActive();
    if (Game.Mode != gmPlaying)
        reason = QStringLiteral("no game in play");
    else if (!Engine.Thinking && !automatic)
        reason = QStringLiteral("the engine was not asked to move");
    else if (Game.CurPly != ply || (IsHumanToMove(Game, ply) && !automatic))
        reason = QStringLiteral("not the engine's turn");
    else if (!IsMoveSane(Game.Boards[ply], IsEven(ply), move))
        reason = QStringLiteral("not a move of the engine's side");
    else
        return true;
    return false;
}

// "Illegal move: " refuses the pending pass, or else the move the program
// told the engine last, when that is the latest ply of the record.
void TfmMain::HandleIllegalMove(const QString &line)
{
    if (Engine.PassPending) {
        PlaySoundEffect(seIllegal);
        Engine.PassPending = false;
        RefusedPassPing = PassPing;
        PassPing = 0;
        return;
    }
    const QString move = line.mid(kIllegalMovePrefix.size()).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const bool live = Game.Mode == gmPlaying || Game.Mode == gmAnalysis;
    if (live && SentMovePly == Game.LastPly && Game.LastPly > Game.FirstPly && move == Game.Moves[Game.LastPly]
        && move != QLatin1String(kPassMove))
        TakeBackRefusedPly(move);
}

// The engine's position lacks the refused move: the record drops it too, and
// whoever is then to move goes on. A refused reply from the best-move cache
// leaves the cache, so that it is not offered again.
void TfmMain::TakeBackRefusedPly(const QString &move)
{
    LogLine(QStringLiteral("taking back the refused move ") + move);
    PlaySoundEffect(seIllegal);
    DropLiftedPiece();
    const int32_t before = Game.LastPly - 1;
    if (SentMoveCached && BestMoves)
        BestMoves->DeleteBestMove(TBestMoveCache::PositionKey(Game.Boards[before], IsEven(before)), move);
    SentMovePly = -1;
    SentMoveCached = false;
    Game.LastPly -= 1;
    Game.CurPly = Game.LastPly;
    Engine.ThinkRes.Depth = 0;
    ui->mGame->setPlainText(Game.GameText[Game.LastPly]);
    ShowGameIndex();
    if (Game.Mode == gmAnalysis)
        Game.HumanIsCho = IsEven(Game.LastPly) != 0;
    else if (IsHumanToMove(Game, Game.LastPly))
        Engine.Thinking = false;
    else
        EngineTurn();
    RedrawLiveBoard();
    FormPaint();
    RefreshVisibleGraph();
    UpdateGameInfo();
    UpdateControls();
}

// A search started by "go" can end before the engine has marked its move to
// be played: it then says "move X" but its board stays before X, and takes
// the user's next move or pass for the wrong side. Setting the position after
// X while the user is to move puts it in step without a search; the next
// "usermove" then starts the search in the order that is safe. The engine
// forgets the moves before that point (repetitions across it go unseen), so
// this is done only after replies to "go".
void TfmMain::KeepEngineBoardInStep()
{
    if (!EngineReplyFollowsGo)
        return;
    EngineReplyFollowsGo = false;
    if (Game.Mode == gmPlaying)
        SendPositionOfPly(Game.LastPly);
}

void TfmMain::SendPositionOfPly(int32_t ply)
{
    const QString side = IsEven(ply) ? QStringLiteral("w") : QStringLiteral("b");
    SendCommand(Engine, QStringLiteral("setboard %1 %2 0 %3").arg(PlacementText(Game.Boards[ply]), side).arg(ply / 2 + 1));
    EngineHistoryPly = ply;
}

// Back Here: the engine forgets the plies after the one on show.
void TfmMain::TakeEngineBackToShownPly()
{
    if (Game.CurPly < EngineHistoryPly) {
        SendPositionOfPly(Game.CurPly);
        Game.LastPly = Game.CurPly;
        return;
    }
    for (; Game.LastPly > Game.CurPly; --Game.LastPly)
        SendCommand(Engine, QStringLiteral("undo"));
}

QString TfmMain::EngineTroubleText() const
{
    if (EngineEnded)
        return tr("Engine not connected");
    if (EngineWatch && EngineWatch->NoAnswer())
        return tr("The engine does not answer");
    return {};
}

void TfmMain::EngineDoesNotAnswer()
{
    LogLine(QStringLiteral("No answer to the new game's ping: engine moves wait for it."));
    SetStatus(0, QString());
}

void TfmMain::DropLiftedPiece()
{
    if (LiftedPiece == 0)
        return;
    const int32_t piece = LiftedPiece;
    LiftedPiece = 0;
    Highlights.clear();
    DrawPiece(LiftedRow, LiftedCol, piece, true);
}

// Under the piece-counting rules two passes in a row end the game by the
// material on the board: Han's 1.5 for the general rules out a tie.
void TfmMain::EndByPointCount()
{
    const TBoard &board = Game.Boards[Game.LastPly];
    const double cho = ChoMaterial(board);
    const double han = HanMaterial(board);
    const QString reason =
        tr("Successive pass moves: Cho %1, Han %2 points").arg(MaterialText(cho), MaterialText(han));
    GameOver(cho > han ? QStringLiteral("1-0") : QStringLiteral("0-1"), reason);
}
