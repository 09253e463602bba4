#include "ugameover.h"

TfmGameOver *fmGameOver = nullptr;

TfmGameOver::TfmGameOver(QWidget *parent) : QDialog(parent) {}

void TfmGameOver::ShowWinner(const QString &) {}
