#pragma once

#include <QString>

#include "features/reading/domain/ReadingBackground.h"
#include "features/audio/domain/SectionType.h"

// How the book is shown: full screen (no side panel), the page at the top of the view, the
// base text size, the paper colours and what the side panel lists.
struct ReadingControllerState {
    static constexpr double kDefaultFontSize = 20.0;

    bool isFullScreen = false;
    qint64 currentPage = 0;
    double fontSize = kDefaultFontSize;
    QString fontFamily = QStringLiteral("Inter");
    ReadingBackground background = ReadingBackground::white;
    SectionType sectionType = SectionType::sections;

    bool operator==(const ReadingControllerState&) const = default;
};
