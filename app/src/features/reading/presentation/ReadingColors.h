#pragma once

#include <QColor>

#include "features/reading/domain/ReadingBackground.h"

// The colours of a paper background: the paper (and the reader's header), the text and icons on
// it, the surround of the papers and the colour of inactive icons.
struct ReadingColors {
    QColor paper;
    QColor text;
    QColor surround;
    QColor inactiveIcon;

    static ReadingColors of(ReadingBackground background);
};
