#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

// The view in the featured-author section's second position.
namespace SarvozPageEnumNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(SarvozPageEnum)
enum class SarvozPageEnum { sarvozAbout, readingSystem, books, audios, allBooks };
Q_ENUM_NS(SarvozPageEnum)
}  // namespace SarvozPageEnumNs

using SarvozPageEnumNs::SarvozPageEnum;
