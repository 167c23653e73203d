#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>

// The paper colour schemes of the reader, in their fixed order, and what they are stored as.
namespace ReadingBackgroundNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(ReadingBackground)
enum class ReadingBackground { white, yellow, black };
Q_ENUM_NS(ReadingBackground)
}  // namespace ReadingBackgroundNs

using ReadingBackgroundNs::ReadingBackground;

// The text saved in the settings to remember the choice.
inline QString storedName(ReadingBackground background) {
    switch (background) {
        case ReadingBackground::yellow:
            return QStringLiteral("yellow");
        case ReadingBackground::black:
            return QStringLiteral("black");
        case ReadingBackground::white:
            break;
    }
    return QStringLiteral("white");
}

inline std::optional<ReadingBackground> readingBackgroundFromName(const QString& name) {
    for (const ReadingBackground background :
         {ReadingBackground::white, ReadingBackground::yellow, ReadingBackground::black}) {
        if (storedName(background) == name)
            return background;
    }
    return std::nullopt;
}
