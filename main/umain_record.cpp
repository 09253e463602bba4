#include "umain.h"

#include "ui_umain.h"

void TfmMain::AddMoveToGame(const QString &move) {}
void TfmMain::ApplyEngineMove(const QString &move) {}
void TfmMain::CheckGameEnd() {}
void TfmMain::GameOver(const QString &result, const QString &reason) {}
