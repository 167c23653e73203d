/*
 * Turns an expected file size into the byte limit of one transfer.
 */
#include "features/common/data/DownloadLimit.h"

#include <algorithm>

qint64 DownloadLimit::forSize(qint64 expectedSize, qint64 ceiling) {
    if (expectedSize <= 0 || expectedSize >= ceiling)
        return ceiling;
    // For 1000000 expected bytes this gives 1000000 + 10000 + 65536 = 1075536, unless the ceiling
    // is lower.
    return std::min(ceiling, expectedSize + expectedSize / 100 + kMarginBytes);
}
