import QtQuick

// The application root: the custom title bar on top, the current page below.
Rectangle {
    id: root
    objectName: "appRoot"

    property bool night: false
    readonly property color backgroundColor: night ? "#1A1C1E" : "#F4F4F4"
    readonly property color iconColor: night ? "#FFFFFF" : "#1C1C1E"

    color: backgroundColor
    Behavior on color { ColorAnimation { duration: 200 } }

    TitleBar {
        id: titleBar
        objectName: "titleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        backgroundColor: root.backgroundColor
        iconColor: root.iconColor
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
    }
}
