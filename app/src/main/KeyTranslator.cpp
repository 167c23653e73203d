/*
 * Answers Qt's text lookups from Localization.
 */
#include "main/KeyTranslator.h"

#include "utils/Localization.h"

QString KeyTranslator::translate(const char* context, const char* sourceText,
                                 const char* disambiguation, int n) const {
    Q_UNUSED(context)
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    if (sourceText == nullptr)
        return {};
    const QString key = QString::fromUtf8(sourceText);
    const QString text = Localization::instance().text(key);
    // Equal to the key means no translation; a null string makes Qt try its other translators.
    return text == key ? QString() : text;
}
