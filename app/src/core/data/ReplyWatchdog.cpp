/*
 * Guards one network reply against silence and oversized answers. The reply's signals restart a
 * single-shot timer and feed the size checks, while a limited body is moved piece by piece into a
 * buffer here. Timeout and size both end in trip(), which records the reason and queues the abort;
 * takeBody() hands over what was gathered.
 */
#include "core/data/ReplyWatchdog.h"

#include <utility>

#include <QNetworkReply>

namespace {

// How much of an answer Qt may hold before the watchdog has taken it.
constexpr qint64 kReadBuffer = 256 * 1024;

}  // namespace

ReplyWatchdog::ReplyWatchdog(QNetworkReply* reply, int inactivityTimeoutMs,
                             std::optional<qint64> maxBytes)
    : reply_(reply), maxBytes_(maxBytes) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(inactivityTimeoutMs);
    connect(&quiet_, &QTimer::timeout, this,
            [this] { trip(ServerFailure::TransportError::timeout); });
    // A null reply leaves the watchdog idle: the timer never starts.
    if (reply_ == nullptr)
        return;
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        onActivity();
        // An announced length can end the call before the body arrives: with a limit of 33554432,
        // a header of 50000000 trips at once.
        const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid())
            checkSize(0, announced.toLongLong());
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        onActivity();
        // Qt reports an unknown total as -1, which never exceeds a sensible limit.
        checkSize(received, total);
    });
    connect(reply_, &QNetworkReply::uploadProgress, this, &ReplyWatchdog::onActivity);
    // Without a limit the body is not collected as it arrives, leaving readyRead to whoever
    // streams it.
    if (maxBytes_) {
        limitQtBuffer();
        // A request with a body starts only after its body was buffered, and Qt forgets a
        // limit given before the start; given again once the start is through, it holds.
        QMetaObject::invokeMethod(this, &ReplyWatchdog::limitQtBuffer, Qt::QueuedConnection);
        connect(
            reply_, &QNetworkReply::uploadProgress, this, [this] { limitQtBuffer(); },
            Qt::SingleShotConnection);
        connect(reply_, &QIODevice::readyRead, this, &ReplyWatchdog::collect);
    }
    connect(reply_, &QNetworkReply::finished, &quiet_, &QTimer::stop);
    // A reply such as RefusedReply is already finished here and needs no timer.
    if (!reply_->isFinished())
        quiet_.start();
}

void ReplyWatchdog::onActivity() {
    // Starting a running timer begins its interval anew.
    if (!tripped_ && reply_ && !reply_->isFinished())
        quiet_.start();
}

void ReplyWatchdog::limitQtBuffer() {
    if (reply_ && !reply_->isFinished())
        reply_->setReadBufferSize(kReadBuffer);
}

void ReplyWatchdog::collect() {
    if (!reply_ || !reply_->isOpen())
        return;
    if (tripped_) {
        reply_->skip(reply_->bytesAvailable());  // keeps Qt reading until the abort lands
        return;
    }
    // Reading also frees Qt's limited buffer; left full, it would stall the transfer.
    body_ += reply_->readAll();
    // Catches answers that announced no length.
    checkSize(body_.size(), 0);
}

QByteArray ReplyWatchdog::takeBody() {
    if (reply_ && reply_->isOpen())
        body_ += reply_->readAll();
    // Leaves the buffer empty, so a second call does not return the same bytes again.
    return std::exchange(body_, QByteArray());
}

void ReplyWatchdog::checkSize(qint64 received, qint64 announced) {
    // An answer of exactly the limit passes.
    if (maxBytes_ && (received > *maxBytes_ || announced > *maxBytes_))
        trip(ServerFailure::TransportError::tooLarge);
}

void ReplyWatchdog::trip(ServerFailure::TransportError reason) {
    // The first reason stands, and a finished reply is left as it is.
    if (tripped_ || !reply_ || reply_->isFinished())
        return;
    tripped_ = reason;
    quiet_.stop();
    QPointer<QNetworkReply> reply = reply_;
    // Queued because this can run inside one of the reply's own signals, and abort() emits
    // finished() right away. The reply may be gone by then, hence the QPointer.
    QMetaObject::invokeMethod(
        reply.data(),
        [reply] {
            if (reply && !reply->isFinished())
                reply->abort();
        },
        Qt::QueuedConnection);
}
