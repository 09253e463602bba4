#include "umain.h"

#include "ui_umain.h"

void TfmMain::BoardMouseDown(Qt::MouseButton, int, int) {}
void TfmMain::BoardMouseMove(int, int) {}
void TfmMain::BoardMouseUp(Qt::MouseButton, int, int) {}
