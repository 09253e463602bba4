#include "umain.h"

#include "ui_umain.h"

void TfmMain::SendCommand(const TEngine &engine, const QString &command) {}
void TfmMain::EngineNewGame(TEngine &engine, TGame &game) {}
void TfmMain::SendUserMove(int32_t, int32_t, const QString &move) {}
void TfmMain::ProcessEngineLine(const QString &line) {}
void TfmMain::ShowThinking(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const QString &pv) {}
void TfmMain::ProcessHighlight(const QString &diagram) {}
void TfmMain::ProcessFeatures(const QString &line) {}
