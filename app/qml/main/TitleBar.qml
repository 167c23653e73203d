import QtQuick
import Varaqon.Core

// The window's own title bar (32 high, in the theme's background colour): drag to move,
// double click or middle click to maximise or restore, and the minimise, maximise/restore and
// close buttons in the theme's icon colour.
Rectangle {
    id: bar

    height: 32
    color: Theme.background

    // A drag area, which no control is: it moves the window and maximises it on a double click.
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
                WindowControls.startDragging()
        }
        onDoubleClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton) WindowControls.toggleMaximized()
        }
        onClicked: (mouse) => {
            if (mouse.button === Qt.MiddleButton) WindowControls.toggleMaximized()
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }

        TitleBarButton {
            objectName: "minimizeButton"
            iconColor: Theme.icon
            kind: "minimize"
            onClicked: WindowControls.minimize()
        }
        TitleBarButton {
            objectName: "maximizeButton"
            iconColor: Theme.icon
            kind: WindowControls.maximized ? "restore" : "maximize"
            onClicked: WindowControls.toggleMaximized()
        }
        TitleBarButton {
            objectName: "closeButton"
            iconColor: Theme.icon
            kind: "close"
            hoverColor: Theme.closeHover
            onClicked: WindowControls.close()
        }
    }
}
