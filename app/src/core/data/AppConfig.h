#pragma once

#include <QProcessEnvironment>
#include <QString>

// Deployment values. Each has a build-time default and can be overridden by an environment
// variable (EBOOK_*). Secrets have no default: an empty bot token disables error reports.
//
// EBOOK_SIMULATOR=http://127.0.0.1:PORT points every remote party at a local shop simulator
// (API under /api, web site under /site, chat service under /chat, identity pages under
// /identity); the individual variables still win over it.
struct AppConfig {
    QString apiBaseUrl;          // EBOOK_API_BASE_URL, no trailing "/"
    QString siteBaseUrl;         // EBOOK_SITE_BASE_URL, no trailing "/"
    QString chatServiceBaseUrl;  // EBOOK_CHAT_BASE_URL (the Telegram Bot API base address)
    QString botToken;            // EBOOK_BOT_TOKEN
    QString chatId;              // EBOOK_CHAT_ID
    QString versionLink;         // EBOOK_VERSION_LINK
    QString specialAccountName;  // EBOOK_SPECIAL_ACCOUNT
    QString facebookAuthHost;    // EBOOK_FACEBOOK_AUTH_HOST
    QString facebookClientId;    // EBOOK_FACEBOOK_CLIENT_ID
    QString googleAuthHost;      // EBOOK_GOOGLE_AUTH_HOST
    QString googleClientId;      // EBOOK_GOOGLE_CLIENT_ID
    QString yandexAuthHost;      // EBOOK_YANDEX_AUTH_HOST
    QString yandexClientId;      // EBOOK_YANDEX_CLIENT_ID

    // Limits of every server exchange. A JSON answer (or another answer held in memory) larger
    // than this ends the call; streamed downloads have no size limit.
    qint64 maxAnswerBytes = 32 * 1024 * 1024;  // EBOOK_MAX_ANSWER_BYTES
    // A request that receives (or sends) no byte for this long ends the call.
    int inactivityTimeoutMs = 30 * 1000;  // EBOOK_INACTIVITY_TIMEOUT_MS
    // For hermetic test runs: every request to a host that is not a loopback address is
    // refused (and logged) instead of sent. EBOOK_LOOPBACK_ONLY=1
    bool loopbackOnly = false;

    // Whether the address names this machine (localhost, 127.0.0.0/8, ::1); no name is looked up.
    static bool isLoopback(const QString& address);

    static AppConfig defaults();
    static AppConfig fromEnvironment(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // The process-wide configuration, read from the environment on first use.
    static const AppConfig& current();
    static void setCurrent(const AppConfig& config);
};
