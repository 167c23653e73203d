#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

// The answer to a request that is never sent: no connection is made, no file is opened; it
// finishes (on the next turn of the event loop) with ContentAccessDenied and no data.
class RefusedReply : public QNetworkReply {
    Q_OBJECT

public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                 QObject* parent);

    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};
