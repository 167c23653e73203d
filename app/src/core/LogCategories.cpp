#include "core/LogCategories.h"

// Information and above are shown.
Q_LOGGING_CATEGORY(lcApi, "ebook.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAuth, "ebook.auth", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogue, "ebook.catalogue", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "ebook.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLegacy, "ebook.legacy", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPref, "ebook.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReading, "ebook.reading", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRoot, "ebook.root", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartUp, "ebook.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorage, "ebook.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTranslation, "ebook.translation", QtInfoMsg)
