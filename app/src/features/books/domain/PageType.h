#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <iterator>

namespace PageTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(PageType)
// Which page a list state machine serves; search messages are routed by it. Screens name the
// values (PageType.PageType.discount); the numbers are what they send.
enum class PageType {
    none,
    sarvoz,
    books,
    audios,
    shopping,
    discount,
    authors,
    bookmarks,
    myReadBooks
};
Q_ENUM_NS(PageType)
}  // namespace PageTypeNs

using PageTypeNs::PageType;

inline PageType pageTypeFromInt(int value) {
    if (value < 0 || value > static_cast<int>(PageType::myReadBooks))
        return PageType::none;
    return static_cast<PageType>(value);
}

// The page type of a header search made at a navigation position.
inline PageType pageTypeOfPosition(int position) {
    static constexpr PageType kByPosition[] = {
        PageType::sarvoz,   PageType::books,   PageType::audios,    PageType::shopping,
        PageType::discount, PageType::authors, PageType::bookmarks, PageType::myReadBooks};
    if (position < 0 || position >= static_cast<int>(std::size(kByPosition)))
        return PageType::none;
    return kByPosition[position];
}
