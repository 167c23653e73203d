#pragma once

#include <QCoro/QCoroTask>
#include <QFont>
#include <QList>
#include <QString>

class Clock;
class QQuickItem;

// The fonts of a start's text items are remembered in a small list; at the next start each is
// loaded ahead on this thread while the engine's loader thread still loads the screens, so that
// making the screens finds them loaded. Loading a font asks the system's font configuration for
// its settings, about a third of a millisecond each, and fonts live in a per-thread cache.
class FontWarmUp {
public:
    // At most this many fonts are remembered; a longer file is not read at all.
    static constexpr int kMaxFonts = 48;
    static constexpr qint64 kMaxFileSize = 16 * 1024;
    static constexpr int kMaxPixelSize = 512;
    static constexpr int kMinFieldSeparators = 9;

    explicit FontWarmUp(QString listFile);

    // The fonts of the list, in its order; lines that are no font are skipped.
    QList<QFont> readList() const;

    // Loads each font of the list, giving the event loop a turn after each one, so that the
    // loader thread, which waits on this thread now and then, is never kept waiting long.
    // Completes with false, early, when `clock` stops: the program is ending and the caller
    // must return without touching anything outside its own frame.
    QCoro::Task<bool> warmUp(Clock& clock);

    // Remembers the fonts of every text item under `root`, shown or not; the list is written
    // only when it differs from the one read. Returns whether it was written.
    bool record(QQuickItem* root);

private:
    static void collectFonts(QQuickItem* item, QStringList& fonts);

    QString listFile_;
    QStringList read_;  // the list as read by warmUp(), in QFont::toString() form
};
