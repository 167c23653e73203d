import QtQuick
import QtQuick.Templates as T
import Varaqon.Common
import Varaqon.Core

// The language switch: a globe, the first three letters of the current language (left out when
// `compact`) and a down arrow, opening the language menu (LanguageMenu). Enter, Space or a click
// open it; Escape closes it and the focus comes back here.
T.Button {
    id: button
    objectName: "languageSwitch"
    // Only the globe and the arrow, where the header is narrow.
    property bool compact: false
    // The width with the language's letters, whether they are shown or not.
    readonly property real fullWidth: globe.width + arrow.width + 2 * row.spacing
                                      + shortName.implicitWidth + leftPadding + rightPadding

    readonly property T.Menu menu: menuLoader.item as T.Menu
    readonly property bool menuShown: menu ? menu.visible : false

    // Whether the ring was shown when the menu opened, to show it again when it closes.
    property bool openedByKeyboard: false

    function openMenu() {
        button.openedByKeyboard = button.visualFocus
        menuLoader.active = true
        button.menu.open()
    }

    // The focus comes back here when the menu closes, unless a press outside the menu has
    // given it to another control.
    function takeFocusBack() {
        const holder = button.Window.activeFocusItem
        if (holder === null || holder === button.Window.contentItem || holder === button)
            button.forceActiveFocus(button.openedByKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
    }
    function toggleMenu() {
        if (button.menuShown)
            button.menu.close()
        else
            button.openMenu()
    }

    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: qsTr("profile.language") + ": " + LanguageSwitch.shortName

    Accessible.name: text

    onClicked: button.toggleMenu()
    Keys.onReturnPressed: button.toggleMenu()
    Keys.onEnterPressed: button.toggleMenu()
    Keys.onDownPressed: if (!button.menuShown) button.openMenu()

    background: Rectangle {
        radius: 8
        color: Theme.panel
        border.width: 1
        border.color: Theme.divider

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.down ? Theme.pressed : Theme.hover
            visible: button.hovered || button.down || button.menuShown
        }

        FocusRing {
            shown: button.visualFocus
            radiusOfParent: 8
        }
    }

    // Children rather than the contentItem, which is deferred and takes no ids.
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        SvgIcon {
            id: globe
            anchors.verticalCenter: parent.verticalCenter
            name: "language.svg"
            size: 20
        }
        Text {
            id: shortName
            objectName: "languageShortName"
            anchors.verticalCenter: parent.verticalCenter
            visible: !button.compact
            text: LanguageSwitch.shortName
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        SvgIcon {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down.svg"
            size: 16
            rotation: button.menuShown ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
    }

    AppToolTip {
        text: button.compact ? button.text : qsTr("profile.language")
        below: true
        visible: button.hovered && !button.menuShown
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    // Made at its first opening; the switch is the menu's parent.
    Loader {
        id: menuLoader
        anchors.fill: parent
        active: false
        source: "qrc:/qt/qml/Varaqon/Shell/LanguageMenu.qml"
    }
    Connections {
        target: button.menu
        function onClosed() { button.takeFocusBack() }
    }
}
