import QtQuick

// One position of the page area. Its page is built while it is shown, anew each time it is
// shown, unless it is kept alive: then it stays once it has been shown.
Loader {
    property bool shown: false
    property bool keptAlive: false
    property bool everShown: false

    onShownChanged: if (shown) everShown = true
    Component.onCompleted: everShown = shown
    active: shown || (keptAlive && everShown)
}
