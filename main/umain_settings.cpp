#include "umain.h"

void TfmMain::ReadSettings() { Settings = TSettings(); }
bool TfmMain::WriteSettings() { return false; }
