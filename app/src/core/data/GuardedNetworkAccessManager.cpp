/*
 * Decides about each request before Qt acts on it: one that passes the scheme and host checks goes
 * to the base class, any other is counted, logged and answered with a reply that fails by itself.
 */
#include "core/data/GuardedNetworkAccessManager.h"

#include "core/LogCategories.h"
#include "core/data/RefusedReply.h"

GuardedNetworkAccessManager::GuardedNetworkAccessManager(HostRule rule,
                                                         std::shared_ptr<std::atomic<int>> refused,
                                                         QObject* parent)
    : QNetworkAccessManager(parent), rule_(rule), refused_(std::move(refused)) {}

bool GuardedNetworkAccessManager::allows(const QUrl& url) const {
    const QString scheme = url.scheme().toLower();
    // Needed besides the host rule, which ignores schemes and, without the loopback limit, would
    // let a file: address through.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return !rule_.refusal(url.toString()).has_value();
}

QNetworkReply* GuardedNetworkAccessManager::createRequest(Operation operation,
                                                          const QNetworkRequest& request,
                                                          QIODevice* outgoingData) {
    if (allows(request.url()))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    ++*refused_;
    // User name and password are cut from the logged address.
    qCWarning(lcApi).noquote() << "the screens' request to"
                               << request.url().toDisplayString(QUrl::RemoveUserInfo)
                               << "was refused";
    return new RefusedReply(operation, request, this);
}
