import QtQuick
import QtQuick.Controls.Basic
import "../common"
import "../updater"

// The navigation panel: the product's logo and name, the page entries (which ones are shown
// follows "only_sarvoz" and the signed-in user), the about and sign-out entries, and the
// update button at the very bottom.
Rectangle {
    id: panel
    objectName: "navigationPanel"
    signal aboutRequested()
    signal logoutRequested()
    signal onlySarvozToggled(bool value)

    implicitWidth: 264
    color: theme.panel

    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: theme.divider
    }

    Row {
        id: heading
        anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 16 }
        height: 54
        spacing: 12

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 54
            source: "qrc:/assets/images/path.png"
            sourceSize: Qt.size(144, 162)
            smooth: true
            mipmap: true
        }
        Text {
            objectName: "productName"
            anchors.verticalCenter: parent.verticalCenter
            text: "Varaqon eBook"
            color: theme.green
            font.pixelSize: 21
            font.weight: Font.Bold
        }
    }

    Flickable {
        id: list
        anchors {
            left: parent.left; right: parent.right; top: heading.bottom; bottom: updateButton.top
            topMargin: 18; bottomMargin: 8
        }
        contentHeight: entries.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: entries
            anchors { left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12 }
            spacing: 2

            Repeater {
                model: navigationBar

                delegate: Column {
                    width: entries.width
                    visible: model.shown
                    height: visible ? implicitHeight : 0

                    // The about and sign-out entries sit under a divider.
                    Item {
                        width: parent.width
                        height: model.action === "about" ? 17 : 0
                        visible: model.action === "about"
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
                            height: 1
                            color: theme.divider
                        }
                    }

                    NavigationEntry {
                        objectName: "navEntry" + model.pageIndex
                        width: parent.width
                        icon: model.icon
                        title: qsTr(model.titleKey)
                        selected: model.action === "page" && navigationBloc.index === model.pageIndex
                        endControl: model.sarvozSwitch ? onlySarvozSwitch : null
                        onClicked: {
                            if (model.action === "about")
                                panel.aboutRequested()
                            else if (model.action === "logout")
                                panel.logoutRequested()
                            else
                                navigationBloc.select(model.pageIndex)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: onlySarvozSwitch
        CustomSwitch {
            objectName: "onlySarvozSwitch"
            value: navigationBar.onlySarvoz
            onToggled: (value) => panel.onlySarvozToggled(value)
        }
    }

    UpdateButton {
        id: updateButton
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 12 }
        width: parent.width
    }
}
