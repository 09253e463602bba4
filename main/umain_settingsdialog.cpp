// File > Settings: the settings dialog's choices taken over, the board shown
// in a new look at once, and the settings file written.
#include "umain.h"

#include "dialogs/uevalgraph.h"
#include "dialogs/usettings.h"
#include "ui_umain.h"

namespace {
// Stores a choice of the look when it differs; true when it did.
bool TakeLookChoice(int32_t &field, int32_t chosen)
{
    if (chosen < 0 || field == chosen)
        return false;
    field = chosen;
    return true;
}
}  // namespace

void TfmMain::miSettingsClick()
{
    if (!fmSettings)
        return;
    fmSettings->LoadSettings(Settings);
    if (fmSettings->exec() != QDialog::Accepted)
        return;
    const TSettings chosen = fmSettings->Choices();
    Settings.PlayerName = chosen.PlayerName;
    Settings.VariantIndex = chosen.VariantIndex;
    Settings.TimerIndex = chosen.TimerIndex;
    Settings.MemoryIndex = chosen.MemoryIndex;
    Settings.Cores = chosen.Cores;
    Settings.SearchDepth = chosen.SearchDepth;
    Settings.PlaySound = chosen.PlaySound;
    Settings.AutoRotate = chosen.AutoRotate;
    bool lookChanged = TakeLookChoice(Settings.BoardImage, chosen.BoardImage);
    lookChanged = TakeLookChoice(Settings.BoardSize, chosen.BoardSize) || lookChanged;
    lookChanged = TakeLookChoice(Settings.PiecesImage, chosen.PiecesImage) || lookChanged;
    if (lookChanged)
        ShowNewLook();
    WriteSettings();
}

// The window takes the new board size, the pictures are loaded again and the
// position on show is drawn in them; an open graph opens anew next to the window.
void TfmMain::ShowNewLook()
{
    ApplyBoardSize();
    LoadPictures();
    if (Game.Mode == gmReplay)
        ShowReplayPosition(Pgn.CurIndex);
    else if (Game.CurPly >= 0 && Game.CurPly <= kMaxPly)
        DrawLivePly(Game.CurPly);
    FormPaint();
    if (fmEvalGraph && fmEvalGraph->isVisible()) {
        fmEvalGraph->hide();
        miEvalGraphClick();
    }
}
