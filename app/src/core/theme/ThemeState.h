#pragma once

// The colour theme of the whole program: dark while `night` is true.
struct ThemeState {
    bool night = false;

    bool operator==(const ThemeState&) const = default;
};
