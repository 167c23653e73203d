#pragma once

#include <variant>

namespace theme_event {
// Reads the stored theme ("is_night", light when absent).
struct ThemeGet {};
// Stores the new theme, then shows it.
struct ThemeChanged {
    bool night = false;
};
// Shows a theme for this run without storing it.
struct ThemeShown {
    bool night = false;
};
}  // namespace theme_event

using ThemeEvent =
    std::variant<theme_event::ThemeGet, theme_event::ThemeChanged, theme_event::ThemeShown>;
