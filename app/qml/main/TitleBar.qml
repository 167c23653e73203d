import QtQuick

// The window's own title bar (32 high, in the theme's background colour): drag to move,
// double click or middle click to maximise or restore, and the minimise, maximise/restore and
// close buttons in the theme's icon colour.
Rectangle {
    id: bar

    height: 32
    color: theme.background

    MouseArea {
        objectName: "dragArea"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: buttons.left }
        acceptedButtons: Qt.LeftButton | Qt.MiddleButton
        // Moving starts with the first movement, so that a double click still arrives.
        property point pressPoint
        onPressed: (mouse) => pressPoint = Qt.point(mouse.x, mouse.y)
        onPositionChanged: (mouse) => {
            if ((mouse.buttons & Qt.LeftButton)
                    && Math.abs(mouse.x - pressPoint.x) + Math.abs(mouse.y - pressPoint.y) > 3)
                windowControls.startDragging()
        }
        onDoubleClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton) windowControls.toggleMaximized()
        }
        onClicked: (mouse) => {
            if (mouse.button === Qt.MiddleButton) windowControls.toggleMaximized()
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }

        TitleBarButton {
            objectName: "minimizeButton"
            iconColor: theme.icon
            kind: "minimize"
            onClicked: windowControls.minimize()
        }
        TitleBarButton {
            objectName: "maximizeButton"
            iconColor: theme.icon
            kind: windowControls.maximized ? "restore" : "maximize"
            onClicked: windowControls.toggleMaximized()
        }
        TitleBarButton {
            objectName: "closeButton"
            iconColor: theme.icon
            kind: "close"
            hoverColor: "#E81123"
            onClicked: windowControls.close()
        }
    }
}
