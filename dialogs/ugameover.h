// The game-over picture: names the winner or the draw.
#pragma once

#include <QDialog>

class TfmGameOver : public QDialog {
    Q_OBJECT
public:
    explicit TfmGameOver(QWidget *parent = nullptr);
    // Shows the picture for "1-0", "0-1" or "1/2-1/2" modally.
    void ShowWinner(const QString &result);
};

extern TfmGameOver *fmGameOver;
