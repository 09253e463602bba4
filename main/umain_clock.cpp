#include "umain.h"

#include "ui_umain.h"

void TfmMain::timerGameTimer() {}
void TfmMain::bnCommandSendClick() {}
void TfmMain::bnKoreanClick() {}
void TfmMain::bnAutoClick() {}
void TfmMain::timerDepthTimer() {}
void TfmMain::timerAutoTimer() {}
