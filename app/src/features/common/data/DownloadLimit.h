#pragma once

#include <QtGlobal>

// How many bytes a file transfer may bring before it is stopped: the size the catalogue gives,
// with a margin for a catalogue that lags a little behind its files (1 % and 64 KiB), and never
// more than the ceiling of its kind of file, which is also the limit where the catalogue gives
// no size. A file server whose answer never ends thus cannot fill the disk.
class DownloadLimit {
public:
    // Far beyond any e-book the shop sells (the longest are tens of megabytes).
    static constexpr qint64 kBookCeiling = 2LL * 1024 * 1024 * 1024;
    // Far beyond any audiobook track (an hour of the shop's audio is under 100 megabytes).
    static constexpr qint64 kTrackCeiling = 1LL * 1024 * 1024 * 1024;
    static constexpr qint64 kMarginBytes = 64 * 1024;

    // expectedSize 0 or less: the catalogue gives none.
    static qint64 forSize(qint64 expectedSize, qint64 ceiling);
};
