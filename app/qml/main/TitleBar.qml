import QtQuick

// The window's own title bar: drag to move, double click or middle click to maximise or
// restore, and the minimise, maximise/restore and close buttons.
Rectangle {
    id: bar
    property color backgroundColor: "#F4F4F4"
    property color iconColor: "#1C1C1E"

    height: 32
    color: backgroundColor

    MouseArea {
        objectName: "dragArea"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: buttons.left }
        acceptedButtons: Qt.LeftButton | Qt.MiddleButton
        onPressed: (mouse) => {
            if (mouse.button === Qt.LeftButton) windowControls.startDragging()
        }
        onDoubleClicked: windowControls.toggleMaximized()
        onClicked: (mouse) => {
            if (mouse.button === Qt.MiddleButton) windowControls.toggleMaximized()
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }

        TitleBarButton {
            objectName: "minimizeButton"
            iconColor: bar.iconColor
            kind: "minimize"
            onClicked: windowControls.minimize()
        }
        TitleBarButton {
            objectName: "maximizeButton"
            iconColor: bar.iconColor
            kind: windowControls.maximized ? "restore" : "maximize"
            onClicked: windowControls.toggleMaximized()
        }
        TitleBarButton {
            objectName: "closeButton"
            iconColor: bar.iconColor
            kind: "close"
            hoverColor: "#E81123"
            onClicked: windowControls.close()
        }
    }
}
