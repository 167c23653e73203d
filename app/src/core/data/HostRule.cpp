/*
 * Lets every address pass unless the loopback limit is on; the refusal text then names only the
 * host, not the path or query.
 */
#include "core/data/HostRule.h"

#include <QUrl>

#include "core/data/AppConfig.h"

std::optional<QString> HostRule::refusal(const QString& address) const {
    if (!loopbackOnly_ || AppConfig::isLoopback(address))
        return std::nullopt;
    return QStringLiteral("refused a request to %1: only loopback addresses are allowed")
        .arg(QUrl(address, QUrl::TolerantMode).host());
}
