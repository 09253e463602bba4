#include "ubestmovecache.h"

bool TBestMoveCache::Open(const QString &) { return false; }
void TBestMoveCache::Close() { open = false; }
