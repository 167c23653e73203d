#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace SectionTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(SectionType)
// Which list the audiobook panel shows: all tracks, the bookmarked ones or a search result.
enum class SectionType { sections, bookmarks, search };
Q_ENUM_NS(SectionType)
}  // namespace SectionTypeNs

using SectionTypeNs::SectionType;
