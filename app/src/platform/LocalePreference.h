#pragma once

#include <QString>

// The platform's own preference store, used for the saved interface language.
class LocalePreference {
public:
    virtual ~LocalePreference() = default;
    // The saved locale ("uz_UZ", "uz_RU", "ru_RU"), or "" when none was saved.
    virtual QString savedLocale() const = 0;
    virtual void saveLocale(const QString& locale) = 0;
};
