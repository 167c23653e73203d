/*
 * Chooses between the Russian fields, returned as stored, and the others, which go through
 * translate() on each call. The match is exact, so "ru_RU" does not count as Russian.
 */
#include "features/sarvoz/domain/AboutSarvozEntity.h"

#include "core/extensions/StringExtension.h"

namespace {
const QString kRussian = QStringLiteral("ru");
}

QString AboutSarvozEntity::getTitle(const QString& languageCode) const {
    return languageCode == kRussian ? titleRu : translate(title);
}

QString AboutSarvozEntity::getText(const QString& languageCode) const {
    return languageCode == kRussian ? textRu : translate(text);
}
