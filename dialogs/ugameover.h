// The game-over picture: names the winner or the draw.
#pragma once

#include <QDialog>

namespace Ui {
class TfmGameOver;
}

class TfmGameOver : public QDialog {
    Q_OBJECT
public:
    explicit TfmGameOver(QWidget *parent = nullptr);
    ~TfmGameOver() override;
    // Shows the picture for "1-0" (Cho won), "0-1" (Han won) or any other
    // result (a draw) modally, until the user presses OK.
    void ShowWinner(const QString &result);

protected:
    // OK is the only way out: Escape and the window's close box do nothing.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::TfmGameOver *ui;
};

extern TfmGameOver *fmGameOver;
