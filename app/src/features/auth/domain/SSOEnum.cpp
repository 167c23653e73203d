/*
 * Keeps the fixed texts of the identity services in one table and answers lookups in both
 * directions. The lookups by type index the table with the enumerator's value, while the reverse
 * ones walk kSSOServices and compare texts.
 */
#include "features/auth/domain/SSOEnum.h"

namespace {

struct ServiceInfo {
    const char* name;
    const char* code;
    const char* displayName;
    const char* waitingTitle;
};

// Rows must follow the order of SSOEnum: google has the value 1 and so reads the second row. A new
// service needs a row here and an entry in kSSOServices.
constexpr std::array<ServiceInfo, 3> kServices{{
    {"facebook", "1", "Facebook", "Facebook orqali kirish"},
    {"google", "2", "Google", "Google orqali kirish"},
    {"yandex", "3", "Yandex", "Yandex orqali kirish"},
}};

const ServiceInfo& info(SSOEnum type) {
    return kServices.at(static_cast<std::size_t>(type));
}

}  // namespace

namespace SSO {

QString name(SSOEnum type) {
    return QString::fromLatin1(info(type).name);
}

QString serviceCode(SSOEnum type) {
    return QString::fromLatin1(info(type).code);
}

QString displayName(SSOEnum type) {
    return QString::fromLatin1(info(type).displayName);
}

QString iconAsset(SSOEnum type) {
    return QStringLiteral("assets/icons/%1.svg").arg(name(type));
}

QString waitingTitle(SSOEnum type) {
    return QString::fromLatin1(info(type).waitingTitle);
}

// The comparison is case-sensitive: "google" is found, "Google" gives no value.
std::optional<SSOEnum> fromName(const QString& serviceName) {
    for (const SSOEnum type : kSSOServices) {
        if (name(type) == serviceName)
            return type;
    }
    return std::nullopt;
}

bool isDisplayName(const QString& firstName) {
    for (const SSOEnum type : kSSOServices) {
        if (displayName(type) == firstName)
            return true;
    }
    return false;
}

}  // namespace SSO
