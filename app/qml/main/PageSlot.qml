import QtQuick

// One position of the page area. Its page is built while it is shown, anew each time it is
// shown, unless it is kept alive: then it stays once it has been shown. The page is named by
// its file, so that its types are only loaded when it is first shown, not at start.
Loader {
    property bool shown: false
    property bool keptAlive: false
    property bool everShown: false
    property url page
    property var pageProperties: ({})

    onShownChanged: if (shown) everShown = true
    Component.onCompleted: {
        everShown = shown
        setSource(page, pageProperties)
    }
    active: shown || (keptAlive && everShown)
}
