import QtQuick

// Press feedback: the content shrinks to 95 % while pressed and grows back when released or
// when the press is cancelled; a tap runs the action.
Item {
    id: root
    default property alias content: holder.data
    property bool enabled: true
    signal tapped()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        scale: mouse.pressed ? 0.95 : 1.0
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
