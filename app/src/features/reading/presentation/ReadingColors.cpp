#include "features/reading/presentation/ReadingColors.h"

ReadingColors ReadingColors::of(ReadingBackground background) {
    const QColor darkText(0x1C, 0x1C, 0x1E);
    const QColor lightSurround(0xF4, 0xF4, 0xF4);
    const QColor grey(0x99, 0x99, 0x99);
    switch (background) {
        case ReadingBackground::yellow:
            return {QColor(0xF3, 0xEC, 0xDC), darkText, lightSurround, grey};
        case ReadingBackground::black:
            return {QColor(0x2A, 0x2A, 0x2A), Qt::white, QColor(0x1A, 0x1C, 0x1E), Qt::white};
        case ReadingBackground::white:
            break;
    }
    return {Qt::white, darkText, lightSurround, grey};
}
