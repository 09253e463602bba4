// The game list of a GIB file with several games: the user picks one to replay.
#pragma once

#include "common/ucommon.h"

#include <QDialog>
#include <vector>

namespace Ui {
class TfmSelectGib;
}

class TfmSelectGib : public QDialog {
    Q_OBJECT
public:
    explicit TfmSelectGib(QWidget *parent = nullptr);
    ~TfmSelectGib() override;

    // Lists the games of the file fileName with the first selected and shows
    // the list modally. Returns the index of the chosen game, or -1 when the
    // list was cancelled.
    int ChooseGame(const std::vector<TGIB> &games, const QString &fileName);
    // One row per game under the titles, the first selected.
    void ShowGames(const std::vector<TGIB> &games);
    int SelectedGame() const;

    static QString rshandicapgameunsupported();

private:
    // Accepts the selected game when both of its setups are known.
    void bnOkClick();

    Ui::TfmSelectGib *ui;
    // Named by the refusal of a game.
    QString FileName;
};

extern TfmSelectGib *fmSelectGib;
