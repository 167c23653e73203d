import QtQuick
import QtQuick.Templates as T
import Varaqon.Core

// The card every page sits on. With a title: either a back button made of an arrow and the
// title, or the title alone on one line, shrunk to fit. Then the optional sort bar, then the
// content, which fills the rest of the card when `expand` is set.
Rectangle {
    id: page
    property string title: ""
    property bool back: false
    // Replaces the default back action (close the top route, else the featured-author
    // section's previous page).
    property var backAction: null
    property Component sortBar: null
    property bool expand: true
    default property alias content: contentArea.data

    readonly property real padding: 24

    radius: 6
    color: Theme.canvas

    function goBack() {
        const action = page.backAction
        if (typeof action === "function") {
            action()
        } else if (AppNavigator.canPop) {
            AppNavigator.pop()
        } else {
            SarvozPages.previousPage(200)
        }
    }

    Column {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: page.padding }
        spacing: 0

        Item {
            width: parent.width
            height: page.title.length > 0 ? 40 : 0
            visible: page.title.length > 0

            T.Button {
                id: backButton
                objectName: "pageBackButton"
                visible: page.back
                height: parent.height
                width: Math.min(parent.width, implicitContentWidth + 12)
                padding: 0
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                text: page.title
                Accessible.name: qsTr("reg.back") + ": " + page.title

                onClicked: page.goBack()
                Keys.onReturnPressed: backButton.clicked()
                Keys.onEnterPressed: backButton.clicked()

                background: Rectangle {
                    anchors { fill: parent; leftMargin: -6 }
                    radius: 8
                    color: backButton.down ? Theme.pressed : backButton.hovered ? Theme.hover : "transparent"

                    FocusRing {
                        shown: backButton.visualFocus
                        radiusOfParent: 8
                    }
                }

                contentItem: Row {
                    spacing: 10
                    SvgIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow-left.svg"
                        size: 26
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, backButton.parent.width - 48)
                        text: page.title
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.pixelSize: 32
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                }

                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }

            Text {
                objectName: "pageTitle"
                visible: !page.back
                anchors.fill: parent
                text: page.title
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: 32
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                maximumLineCount: 1
                verticalAlignment: Text.AlignVCenter
            }
        }

        Item { width: 1; height: page.title.length > 0 ? 24 : 0 }

        Loader {
            width: parent.width
            active: page.sortBar !== null
            sourceComponent: page.sortBar
        }

        Item { width: 1; height: page.sortBar !== null ? 32 : 0 }
    }

    Item {
        id: contentArea
        anchors {
            left: parent.left; right: parent.right; top: header.bottom
            leftMargin: page.padding; rightMargin: page.padding
        }
        height: page.expand ? page.height - header.height - 2 * page.padding : childrenRect.height
    }
}
