#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>

namespace SortingTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(SortingType)
// How a book list is ordered; an absent sorting type means byDate.
enum class SortingType { byDate, byName, byPrice };
Q_ENUM_NS(SortingType)
}  // namespace SortingTypeNs

using SortingTypeNs::SortingType;

// The translation key of the sort menu label.
inline QString sortingLabelKey(SortingType type) {
    switch (type) {
        case SortingType::byName:
            return QStringLiteral("sort.name");
        case SortingType::byPrice:
            return QStringLiteral("sort.priced");
        case SortingType::byDate:
            break;
    }
    return QStringLiteral("sort.time");
}

// From a number sent by a screen: 0, 1, 2; anything else is "absent".
inline std::optional<SortingType> sortingTypeFromInt(int value) {
    if (value < 0 || value > 2)
        return std::nullopt;
    return static_cast<SortingType>(value);
}

inline int sortingTypeToInt(std::optional<SortingType> type) {
    return type ? static_cast<int>(*type) : -1;
}
