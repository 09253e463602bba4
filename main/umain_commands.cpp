#include "umain.h"

#include "ui_umain.h"

void TfmMain::SetPositionFromFEN(const QString &fen) {}
void TfmMain::miSetupClick() {}
void TfmMain::miEditSetupClick() {}
void TfmMain::miBeginGameClick() {}
void TfmMain::miAnalyzeClick() {}
void TfmMain::miCmdPassClick() {}
void TfmMain::miCmdMoveNowClick() {}
void TfmMain::miSwitchPlayersClick() {}
void TfmMain::miBackHereClick() {}
void TfmMain::miResetGameClick() {}
void TfmMain::miRotate180Click() {}
void TfmMain::miEvalGraphClick() {}
void TfmMain::miAboutClick() {}
