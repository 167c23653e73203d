#pragma once

#include <QString>

// One entry of the navigation panel.
struct NavigationBarItem {
    // When the entry is on the panel.
    enum class Shown { always, unlessOnlySarvoz, signedIn, specialAccount };
    // What a tap does: select its page, or open the about dialog or the sign-out confirmation.
    enum class Action { selectPage, about, logout };

    int index = 0;     // the page it selects; 10 and 11 for the two entries below the list
    QString titleKey;  // translation key of its title
    QString icon;      // file name under assets/icons
    Shown shown = Shown::always;
    Action action = Action::selectPage;
    bool hasSarvozSwitch = false;  // the "only_sarvoz" switch at its end
};
