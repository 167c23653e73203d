#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "core/errors/ServerFailure.h"

// Ends a reply that receives and sends nothing for too long, or whose answer grows beyond a
// size limit. The abort is queued, so it never runs inside a handler of the caller; the
// reply then finishes and tripped() tells why.
//
// With a size limit the watchdog also takes the body as it arrives (takeBody()). Qt's own
// buffer of the reply is kept small for that: without a bound, Qt's network thread reads a
// fast endless answer into memory without ever handing a byte to the program.
class ReplyWatchdog : public QObject {
    Q_OBJECT

public:
    // maxBytes: nothing for answers of any size, which the caller reads itself (streamed to
    // a file).
    ReplyWatchdog(QNetworkReply* reply, int inactivityTimeoutMs, std::optional<qint64> maxBytes);

    std::optional<ServerFailure::TransportError> tripped() const { return tripped_; }
    // The body received so far, with what the reply still holds.
    QByteArray takeBody();

private:
    void onActivity();
    void limitQtBuffer();
    void collect();
    void checkSize(qint64 received, qint64 announced);
    void trip(ServerFailure::TransportError reason);

    QPointer<QNetworkReply> reply_;
    std::optional<qint64> maxBytes_;
    QTimer quiet_;
    QByteArray body_;
    std::optional<ServerFailure::TransportError> tripped_;
};
