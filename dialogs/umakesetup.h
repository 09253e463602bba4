// The position editor: a position set up piece by piece, with the side to
// move and the options of the game that starts from it.
// The window itself is not built yet: while fmMakeSetup is null, Edit Setup
// does nothing.
#pragma once

#include "dialogs/uselectsetup.h"

class TfmMakeSetup : public QDialog {
public:
    using QDialog::QDialog;

    // Orientation of the editor's board; the main window sets it before the
    // showing and takes it over after OK.
    bool BoardUpright = true;
    // Read after OK: the position (eFEN), the side of the user (rgUserPlays:
    // 0 Cho, 1 Han), who moves first (rgNextTurn: 0 Cho, 1 Han) and the options.
    QString FEN;
    int32_t UserPlays = 0;
    int32_t NextTurn = 0;
    TGameOptions Options;
    // The position handed in by LoadPosition.
    TBoard Board;
    int32_t SideToMove = sideCho;

    void SetDefaults(const TSettings &settings) { Options = TGameOptions::FromSettings(settings); }
    void LoadPosition(const TBoard &board, int32_t side)
    {
        Board = board;
        SideToMove = side;
    }
    void BuildBaseImage() {}
};

inline TfmMakeSetup *fmMakeSetup = nullptr;
