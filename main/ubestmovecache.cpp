#include "ubestmovecache.h"

bool TBestMoveCache::Open(const QString &) { return false; }
void TBestMoveCache::Close() { open = false; }

// PLACEHOLDERS until the cache lands: no key, never found.
QString TBestMoveCache::PositionKey(const TBoard &, int32_t) { return {}; }
bool TBestMoveCache::LookupBestMove(const QString &, int32_t &, int32_t &, QString &) const { return false; }
