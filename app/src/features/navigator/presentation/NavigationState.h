#pragma once

// The selected page of the home screen; the featured-author section (0) at start.
struct NavigationState {
    int index = 0;

    bool operator==(const NavigationState&) const = default;
};
