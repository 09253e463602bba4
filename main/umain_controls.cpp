#include "umain.h"

#include "ui_umain.h"

void TfmMain::UpdateControls() {}
void TfmMain::UpdateGameInfo() {}
void TfmMain::ResetGameState(bool) {}
double TfmMain::ChoMaterial(TBoard) const { return 0; }
double TfmMain::HanMaterial(TBoard) const { return 0; }
void TfmMain::MarkSideToMove(int32_t) {}
