#include "core/LogCategories.h"

// Information and above are shown.
Q_LOGGING_CATEGORY(lcCredentials, "ebook.credentials", QtInfoMsg)
