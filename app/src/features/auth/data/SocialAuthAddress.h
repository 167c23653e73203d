#pragma once

#include <QString>

#include "core/data/AppConfig.h"
#include "features/auth/domain/SSOEnum.h"

// The identity services' authorization start pages. Each address ends with "state=" so that
// the caller appends a fresh state text; hosts and client ids are deployment settings.
class SocialAuthAddress {
public:
    static QString of(SSOEnum type, const AppConfig& config);
    // The address to open in the browser for one sign-in.
    static QString withState(SSOEnum type, const AppConfig& config, const QString& state);
};
