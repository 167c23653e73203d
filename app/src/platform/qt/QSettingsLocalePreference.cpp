/*
 * Stores the interface locale under one QSettings key; a key never saved reads as an empty string.
 */
#include "platform/qt/QSettingsLocalePreference.h"

#include <QSettings>

namespace {
const QString kLocaleKey = QStringLiteral("interface/locale");
}

QString QSettingsLocalePreference::savedLocale() const {
    return QSettings().value(kLocaleKey).toString();
}

void QSettingsLocalePreference::saveLocale(const QString& locale) {
    QSettings settings;
    settings.setValue(kLocaleKey, locale);
    settings.sync();
}
