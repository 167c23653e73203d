#pragma once

// Every logging category of the program, declared in one place and defined once each with its
// default severity: LogCategories.cpp for the application library, PlatformLogCategories.cpp for
// the platform services (linked into the host, which does not link the application library).
// Debug messages are off unless enabled, e.g. QT_LOGGING_RULES="ebook.*.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApi)          // ebook.api
Q_DECLARE_LOGGING_CATEGORY(lcAuth)         // ebook.auth
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)    // ebook.catalogue
Q_DECLARE_LOGGING_CATEGORY(lcCredentials)  // ebook.credentials (platform services)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)        // ebook.files
Q_DECLARE_LOGGING_CATEGORY(lcLegacy)       // ebook.legacy
Q_DECLARE_LOGGING_CATEGORY(lcPref)         // ebook.settings
Q_DECLARE_LOGGING_CATEGORY(lcReading)      // ebook.reading
Q_DECLARE_LOGGING_CATEGORY(lcRoot)         // ebook.root
Q_DECLARE_LOGGING_CATEGORY(lcStartUp)      // ebook.startup
Q_DECLARE_LOGGING_CATEGORY(lcStorage)      // ebook.storage
Q_DECLARE_LOGGING_CATEGORY(lcTranslation)  // ebook.translation
