#include "umain.h"

#include "ui_umain.h"

void TfmMain::ApplyBoardSize() {}
bool TfmMain::LoadPictures() { return false; }
