/*
 * Maps a paper background to its theme colours. White and yellow differ in the paper alone, while
 * black has its own surround and uses its text colour for inactive icons too.
 */
#include "features/reading/presentation/ReadingColors.h"

#include "core/theme/AppTheme.h"

ReadingColors ReadingColors::of(ReadingBackground background) {
    switch (background) {
        case ReadingBackground::yellow:
            return {AppTheme::paperSepia(), AppTheme::paperText(), AppTheme::paperSurround(),
                    AppTheme::paperInactiveIcon()};
        case ReadingBackground::black:
            return {AppTheme::paperBlack(), AppTheme::paperTextOnBlack(),
                    AppTheme::paperSurroundOnBlack(), AppTheme::paperTextOnBlack()};
        case ReadingBackground::white:
            // White leaves the switch for the return below, which also covers a value outside the
            // enum.
            break;
    }
    return {AppTheme::paperWhite(), AppTheme::paperText(), AppTheme::paperSurround(),
            AppTheme::paperInactiveIcon()};
}
