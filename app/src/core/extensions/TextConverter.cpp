/*
 * Forwards each QML call unchanged to the free text functions or to Translate, keeping no state of
 * its own.
 */
#include "core/extensions/TextConverter.h"

#include "core/extensions/StringExtension.h"
#include "utils/Translate.h"

TextConverter::TextConverter(QObject* parent) : QObject(parent) {}

QString TextConverter::translate(const QString& text, const QString& lang) const {
    // The leading :: reaches the free function; without it the method would call itself.
    return ::translate(text, lang);
}

QString TextConverter::toCurrentLocale(const QString& text) const {
    return ::toCurrentLocale(text);
}

QString TextConverter::toLatin(const QString& text) const {
    return Translate::toLatin(text);
}

QString TextConverter::toCyrillic(const QString& text) const {
    return Translate::toCyrillic(text);
}
