#pragma once

#include <QNetworkAccessManager>
#include <atomic>
#include <memory>

#include "core/data/HostRule.h"

// The network access of a QML engine: only http and https requests to hosts the host rule
// allows are sent. Any other request (file:, data:, ftp:, a refused host) gets a RefusedReply
// and is counted in `refused`. The screens fetch nothing this way themselves (covers come
// through the appimage provider and the API client); what reaches it comes from a text.
class GuardedNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    GuardedNetworkAccessManager(HostRule rule, std::shared_ptr<std::atomic<int>> refused,
                                QObject* parent);

    bool allows(const QUrl& url) const;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    HostRule rule_;
    std::shared_ptr<std::atomic<int>> refused_;
};
