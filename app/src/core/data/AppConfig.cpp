/*
 * Builds the deployment settings in layers: fixed defaults, then addresses derived from one
 * simulator root, then individual environment variables, each layer replacing what the earlier one
 * set. The result is kept in one process-wide optional. The first read fills it from the
 * environment unless a configuration was set before, and a later replacement goes into the same
 * object.
 */
#include "core/data/AppConfig.h"

#include <QHostAddress>
#include <QUrl>

#include <limits>
#include <optional>
#include <type_traits>

namespace {

QString withoutTrailingSlash(QString address) {
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// An empty optional means that no configuration has been read or set yet.
std::optional<AppConfig>& currentConfig() {
    static std::optional<AppConfig> config;
    return config;
}

}  // namespace

bool AppConfig::isLoopback(const QString& address) {
    const QString host = QUrl(address, QUrl::TolerantMode).host();
    // QHostAddress is null for text that is not an IP address, so a name other than "localhost"
    // gives false. So does an address in which QUrl finds no host.
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

AppConfig AppConfig::defaults() {
    AppConfig config;
    config.apiBaseUrl = QStringLiteral("https://api.varaqon.uz/api");
    config.siteBaseUrl = QStringLiteral("https://varaqon.uz");
    config.chatServiceBaseUrl = QStringLiteral("https://api.telegram.org");
    config.versionLink = QStringLiteral("https://varaqon.uz/download");
    config.specialAccountName = QStringLiteral("review@varaqon.uz");
    config.facebookAuthHost = QStringLiteral("https://www.facebook.com");
    config.googleAuthHost = QStringLiteral("https://accounts.google.com");
    config.yandexAuthHost = QStringLiteral("https://oauth.yandex.ru");
    return config;
}

AppConfig AppConfig::fromEnvironment(const QProcessEnvironment& environment) {
    AppConfig config = defaults();

    // A missing variable reads as an empty string, which skips the block below and keeps the
    // defaults.
    const QString simulator =
        withoutTrailingSlash(environment.value(QStringLiteral("EBOOK_SIMULATOR")));
    if (!simulator.isEmpty()) {
        config.apiBaseUrl = simulator + QStringLiteral("/api");
        config.siteBaseUrl = simulator + QStringLiteral("/site");
        config.chatServiceBaseUrl = simulator + QStringLiteral("/chat");
        config.versionLink = simulator + QStringLiteral("/site/download");
        config.facebookAuthHost = simulator + QStringLiteral("/identity/facebook");
        config.googleAuthHost = simulator + QStringLiteral("/identity/google");
        config.yandexAuthHost = simulator + QStringLiteral("/identity/yandex");
    }

    // Tests for presence, not for content: a variable set to nothing clears its field, while a
    // missing one leaves it alone. Runs after the simulator block, so that a single address can
    // still be pointed elsewhere.
    auto override = [&](const char* name, QString& field, bool isAddress) {
        const QString key = QString::fromLatin1(name);
        if (!environment.contains(key))
            return;
        const QString value = environment.value(key);
        field = isAddress ? withoutTrailingSlash(value) : value;
    };
    override("EBOOK_API_BASE_URL", config.apiBaseUrl, true);
    override("EBOOK_SITE_BASE_URL", config.siteBaseUrl, true);
    override("EBOOK_CHAT_BASE_URL", config.chatServiceBaseUrl, true);
    override("EBOOK_BOT_TOKEN", config.botToken, false);
    override("EBOOK_CHAT_ID", config.chatId, false);
    override("EBOOK_VERSION_LINK", config.versionLink, false);
    override("EBOOK_SPECIAL_ACCOUNT", config.specialAccountName, false);
    override("EBOOK_FACEBOOK_AUTH_HOST", config.facebookAuthHost, true);
    override("EBOOK_FACEBOOK_CLIENT_ID", config.facebookClientId, false);
    override("EBOOK_GOOGLE_AUTH_HOST", config.googleAuthHost, true);
    override("EBOOK_GOOGLE_CLIENT_ID", config.googleClientId, false);
    override("EBOOK_YANDEX_AUTH_HOST", config.yandexAuthHost, true);
    override("EBOOK_YANDEX_CLIENT_ID", config.yandexClientId, false);

    // Limits are positive whole numbers; anything else keeps the default.
    auto limit = [&](const char* name, auto& field) {
        // ok stays false for missing, non-numeric or qint64-overflowing text.
        bool ok = false;
        const qint64 value = environment.value(QString::fromLatin1(name)).toLongLong(&ok);
        // The bound is that of the field's own type and is checked before the cast, so nothing is
        // truncated: 3000000000 is accepted for the qint64 byte limit but ignored for the int
        // timeout, whose maximum is 2147483647.
        if (ok && value > 0 && value <= std::numeric_limits<std::decay_t<decltype(field)>>::max())
            field = static_cast<std::decay_t<decltype(field)>>(value);
    };
    limit("EBOOK_MAX_ANSWER_BYTES", config.maxAnswerBytes);
    limit("EBOOK_INACTIVITY_TIMEOUT_MS", config.inactivityTimeoutMs);
    // Only the exact text "1" switches this on; "true" does not.
    config.loopbackOnly = environment.value(QStringLiteral("EBOOK_LOOPBACK_ONLY")) == "1";
    return config;
}

const AppConfig& AppConfig::current() {
    auto& config = currentConfig();
    // A configuration passed to setCurrent() before the first read keeps the environment from
    // being read here.
    if (!config)
        config = fromEnvironment();
    return *config;
}

void AppConfig::setCurrent(const AppConfig& config) {
    // Once a value is held, this assigns into it, so references returned earlier by current() stay
    // valid and show the new settings.
    currentConfig() = config;
}
