#pragma once

#include "platform/LocalePreference.h"

// Keeps the interface language in the platform's preference store (QSettings).
class QSettingsLocalePreference : public LocalePreference {
public:
    QString savedLocale() const override;
    void saveLocale(const QString& locale) override;
};
