// The setup chooser: the start positions of both sides and the Bakbo puzzles,
// with the rule, time and engine options of the next game.
// The window itself is not built yet: while fmSelectSetup is null, New Game
// and the automatic cache run do nothing.
#pragma once

#include "dialogs/ugameoptions.h"

#include <QDialog>
#include <QStringList>

class TfmSelectSetup : public QDialog {
public:
    explicit TfmSelectSetup(QWidget *parent = nullptr) : QDialog(parent), StartFENs(MakeStartFENs()) {}

    // The 16 setups of the Cho tab: entry 4 c + h pairs Cho's back rank c with Han's h.
    QStringList StartFENs;
    // Read after OK: the chosen position (laFEN), the side of the user
    // (rgUserPlays: 0 Cho, 1 Han) and the game options.
    QString ChosenFEN;
    int32_t UserPlays = 0;
    TGameOptions Options;

    void SetDefaults(const TSettings &settings) { Options = TGameOptions::FromSettings(settings); }

    static QStringList MakeStartFENs()
    {
        const char *const hanRanks[] = {"rhea1aher", "rhea1aehr", "reha1aher", "reha1aehr"};
        const char *const choRanks[] = {"RHEA1AHER", "RHEA1AEHR", "REHA1AHER", "REHA1AEHR"};
        QStringList fens;
        for (const char *cho : choRanks)
            for (const char *han : hanRanks)
                fens << QStringLiteral("%1/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/%2 w 0 1")
                            .arg(QLatin1String(han), QLatin1String(cho));
        return fens;
    }
};

inline TfmSelectSetup *fmSelectSetup = nullptr;
