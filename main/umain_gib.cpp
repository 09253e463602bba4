// Reading a game from a GIB file (the open command hands every ".gib" file
// here). Until the GIB reader is built, a ".gib" file loads nothing.
// A reader fills a TPGN of its own and, once every move has passed, hands it
// to EnterReplay, so that a failed load leaves the record on show as it was.
#include "umain.h"

void TfmMain::LoadGIB(const QString &fileName) { Q_UNUSED(fileName); }
