#pragma once

// Selects the page with this index (the navigation panel, Alt+1 ... Alt+8).
struct NavigationEvent {
    int index = 0;
};
