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

// Shows a position of the record; the caller refreshes the graph (a record
// load does so once, when it is done).
void TfmMain::ShowReplayIndex(int32_t index)
{
    Pgn.CurIndex = index;
    ShowReplayPosition(index);
    ui->bvBoard->repaint();
    ui->laIndex->setText(QStringLiteral("%1/%2").arg(Pgn.CurIndex).arg(Pgn.LastIndex + 1));
}

void TfmMain::StepReplay(int32_t index, int32_t soundEffect)
{
    PlaySoundEffect(soundEffect);
    ShowReplayIndex(index);
    RefreshVisibleGraph();
}

void TfmMain::bnFirstClick()
{
    if (Game.Mode == gmReplay && Pgn.CurIndex > Pgn.FirstIndex)
        StepReplay(Pgn.FirstIndex, seReady);
}

void TfmMain::bnPrevClick()
{
    if (Game.Mode == gmReplay && Pgn.CurIndex > Pgn.FirstIndex)
        StepReplay(Pgn.CurIndex - 1, seMove);
}

void TfmMain::bnNextClick()
{
    if (Game.Mode == gmReplay && Pgn.CurIndex <= Pgn.LastIndex)
        StepReplay(Pgn.CurIndex + 1, seMove);
}

void TfmMain::bnLastClick()
{
    if (Game.Mode == gmReplay && Pgn.CurIndex <= Pgn.LastIndex)
        StepReplay(Pgn.LastIndex + 1, seGameOver);
}
