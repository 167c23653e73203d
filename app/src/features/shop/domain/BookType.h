#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace BookTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(BookType)
// The shop's media filter; the numbers are the ones screens send.
enum class BookType { all, book, audios };
Q_ENUM_NS(BookType)
}  // namespace BookTypeNs

using BookTypeNs::BookType;

// The media type text of a filter: "", "book" or "audiobook".
inline QString mediaTypeOf(BookType type) {
    switch (type) {
        case BookType::book:
            return QStringLiteral("book");
        case BookType::audios:
            return QStringLiteral("audiobook");
        case BookType::all:
            break;
    }
    return QString();
}
