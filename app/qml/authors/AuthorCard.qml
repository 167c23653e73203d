import QtQuick
import Varaqon.Common
import Varaqon.Core

// An author's photo card: the photo over a blurred, cover-filling copy of itself (a person
// icon when there is no photo or it cannot be loaded), and the name under it. A click, Enter or
// Space opens the author's titles; it is named by the author's name.
AppItemDelegate {
    id: card
    property string name: ""
    property string photo: ""
    // The card a grid's arrow keys reach: only it is a Tab stop, so the grid is one.
    property bool current: true
    // Set by the grid while an arrow key moves its current card: the focus that follows is the
    // keyboard's and shows the ring.
    property bool arrivedByKey: false
    signal opened()

    height: 311
    radius: 12
    text: card.name
    Accessible.name: card.name
    // Whether it is a Tab stop follows `current`, set by the timer below (a binding would try
    // to change it while the control still holds the focus).
    focusPolicy: Qt.StrongFocus
    Component.onCompleted: tabStopTimer.restart()
    // Set after the focus change that comes with a new current card has settled: set
    // within it, the control's own focus handling leaves the former current one a Tab stop.
    onCurrentChanged: tabStopTimer.restart()

    Timer {
        id: tabStopTimer
        interval: 0
        // A control that holds the focus cannot stop being a Tab stop; it is tried again once
        // the focus has left it.
        onTriggered: if (!card.activeFocus) card.activeFocusOnTab = card.current
    }

    onClicked: card.opened()
    onActiveFocusChanged: {
        if (activeFocus && arrivedByKey)
            focusReason = Qt.TabFocusReason
        if (!activeFocus)
            tabStopTimer.restart()
    }

    // A thin frame around the card, over the delegate's own hover and focus drawing.
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.color: Theme.divider
        border.width: 1
    }

    Item {
        id: photoArea
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        height: 221
        clip: true

        // The blur: the photo decoded at a few pixels and stretched smoothly over the area.
        Image {
            objectName: "authorPhotoBackdrop"
            anchors.fill: parent
            visible: photo.status === Image.Ready
            source: card.photo.length > 0 ? AppImages.source(card.photo, undefined) : ""
            sourceSize.width: 12
            sourceSize.height: 12
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            smooth: true
            opacity: 0.85
        }
        AppImage {
            id: photo
            objectName: "authorPhoto"
            anchors.fill: parent
            url: card.photo
            fillMode: Image.PreserveAspectFit
            fallback: Component {
                SvgIcon {
                    objectName: "authorNoPhoto"
                    name: "user.svg"
                    size: 200
                    color: Theme.hint
                }
            }
        }
    }

    Text {
        objectName: "authorName"
        anchors { left: parent.left; right: parent.right; top: photoArea.bottom; bottom: parent.bottom; margins: 12 }
        text: card.name
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 17
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
