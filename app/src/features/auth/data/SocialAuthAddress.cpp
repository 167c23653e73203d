/*
 * Joins configured hosts and client ids with fixed query texts into the address of a sign-in page,
 * to which withState adds the state as the last parameter.
 */
#include "features/auth/data/SocialAuthAddress.h"

// The configured values are inserted without escaping, so they must already be fit for a URL.
QString SocialAuthAddress::of(SSOEnum type, const AppConfig& config) {
    switch (type) {
        case SSOEnum::facebook:
            // The identity service expects "response_type=code" twice.
            return config.facebookAuthHost +
                   "/v2.10/dialog/oauth?client_id=" + config.facebookClientId +
                   "&response_type=code&redirect_uri=" + config.siteBaseUrl +
                   "/zenvoro/newapi/facebook&response_type=code&scope=public_profile,email&state=";
        case SSOEnum::google:
            return config.googleAuthHost + "/o/oauth2/auth?client_id=" + config.googleClientId +
                   "&response_type=code&redirect_uri=" + config.siteBaseUrl +
                   "/zenvoro/newapi/google&scope=email+profile&state=";
        case SSOEnum::yandex:
            return config.yandexAuthHost + "/authorize?client_id=" + config.yandexClientId +
                   "&response_type=code&state=";
    }
    // Reached only for a value outside the enumerators; withState would then return the bare state
    // text.
    return QString();
}

QString SocialAuthAddress::withState(SSOEnum type, const AppConfig& config, const QString& state) {
    return of(type, config) + state;
}
