// Stepping through the plies of the live game and the positions of a loaded
// record. Nothing here talks to the engine.
#include "umain.h"

#include "sound/usound.h"
#include "ui_umain.h"

namespace {
bool IsLive(const TGame &game) { return game.Mode == gmPlaying || game.Mode == gmAnalysis; }
}  // namespace

void TfmMain::ShowLivePly(int32_t ply)
{
    PlaySoundEffect(seMove);
    Game.CurPly = ply;
    ShowGameIndex();
    DrawLivePly(ply);
    ui->bvBoard->repaint();
    ui->mGame->setPlainText(Game.GameText[ply]);
    RefreshVisibleGraph();
    UpdateControls();
}

void TfmMain::miPrevMoveClick()
{
    if (IsLive(Game) && Game.CurPly > Game.FirstPly)
        ShowLivePly(Game.CurPly - 1);
}

void TfmMain::miNextMoveClick()
{
    if (IsLive(Game) && Game.CurPly < Game.LastPly)
        ShowLivePly(Game.CurPly + 1);
}

void TfmMain::ShowReplayIndex(int32_t index)
{
    Pgn.CurIndex = index;
    ShowReplayPosition(index);
    ui->bvBoard->repaint();
    ui->laIndex->setText(QStringLiteral("%1/%2").arg(Pgn.CurIndex).arg(Pgn.LastIndex + 1));
    RefreshVisibleGraph();
}

void TfmMain::bnFirstClick()
{
    if (Game.Mode != gmReplay || Pgn.CurIndex <= Pgn.FirstIndex)
        return;
    PlaySoundEffect(seReady);
    ShowReplayIndex(Pgn.FirstIndex);
}

void TfmMain::bnPrevClick()
{
    if (Game.Mode != gmReplay || Pgn.CurIndex <= Pgn.FirstIndex)
        return;
    PlaySoundEffect(seMove);
    ShowReplayIndex(Pgn.CurIndex - 1);
}

void TfmMain::bnNextClick()
{
    if (Game.Mode != gmReplay || Pgn.CurIndex > Pgn.LastIndex)
        return;
    PlaySoundEffect(seMove);
    ShowReplayIndex(Pgn.CurIndex + 1);
}

void TfmMain::bnLastClick()
{
    if (Game.Mode != gmReplay || Pgn.CurIndex > Pgn.LastIndex)
        return;
    PlaySoundEffect(seGameOver);
    ShowReplayIndex(Pgn.LastIndex + 1);
}
