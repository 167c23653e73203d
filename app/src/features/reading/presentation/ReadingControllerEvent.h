#pragma once

#include <variant>

#include "features/reading/domain/ReadingBackground.h"
#include "features/audio/domain/SectionType.h"

namespace reading_controller_event {

// Reads the remembered font size and background; without a remembered background the
// application's theme chooses black (dark) or white.
struct Started {
    bool isDark = false;
};
struct ScreenModeChanged {};
struct DrawerItemsChanged {
    SectionType type = SectionType::sections;
};
struct BackgroundChanged {
    ReadingBackground background = ReadingBackground::white;
};
struct FontSizeChanged {
    double size = 20.0;
};
struct PageChanged {
    qint64 index = 0;
};

}  // namespace reading_controller_event

using ReadingControllerEvent =
    std::variant<reading_controller_event::Started, reading_controller_event::ScreenModeChanged,
                 reading_controller_event::DrawerItemsChanged,
                 reading_controller_event::BackgroundChanged,
                 reading_controller_event::FontSizeChanged, reading_controller_event::PageChanged>;
