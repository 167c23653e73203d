import QtQuick
import Varaqon.Common
import Varaqon.Core

// The header of the home screen: the search field (492 wide at most), then the theme button,
// the language switch and the user button. Where the buttons with their labels would leave the
// field less than its smallest width, the switch and the user button show only their icons.
Item {
    id: header
    objectName: "homeHeader"
    signal userButtonTapped()

    function openLanguageMenu() { languageSwitchButton.openMenu() }

    height: 64

    readonly property real minimumSearchWidth: 200
    readonly property real gap: 24
    readonly property bool compact: width < minimumSearchWidth + gap + themeButton.width
                                    + languageSwitchButton.fullWidth + userButton.fullWidth
                                    + 2 * buttons.spacing

    InputField {
        id: search
        objectName: "searchField"
        kind: "search"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Math.max(0, Math.min(492, buttons.x - header.gap))
        endControl: clearIcon
        onEdited: (text) => HeaderSearch.textEdited(text)
        onTapped: HeaderSearch.fieldTapped()

        Connections {
            target: SearchText
            function onTextChanged() {
                if (search.text !== SearchText.text)
                    search.text = SearchText.text
            }
        }
        Connections {
            target: SearchFocus
            function onFocusRequested() { search.forceFieldFocus() }
            function onUnfocusRequested() { search.field.focus = false; header.forceActiveFocus() }
        }
        Binding {
            target: SearchFocus
            property: "hasFocus"
            value: search.field.activeFocus
        }
    }

    Component {
        id: clearIcon
        Item {
            readonly property bool shown: SearchBloc ? SearchBloc.query.length > 0 : SearchText.text.length > 0
            width: shown ? 28 : 0
            height: 28
            visible: shown

            IconButton {
                id: clearButton
                objectName: "searchClear"
                anchors.fill: parent
                iconName: "close.svg"
                iconSize: 18
                iconColor: Theme.green
                toolTipText: qsTr("search.clear")
                // Tab reaches it; a click leaves the focus in the field.
                focusPolicy: Qt.TabFocus
                scale: parent.shown ? 1.0 : 0.95
                Behavior on scale { NumberAnimation { from: 0.95; duration: 150 } }
                onClicked: HeaderSearch.clearPressed()
            }
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 10

        IconButton {
            id: themeButton
            objectName: "themeButton"
            width: 40
            height: 40
            square: true
            iconSize: 20
            iconName: Theme.night ? "sun.svg" : "moon.svg"
            toolTipText: Theme.night ? qsTr("nav.theme_light") : qsTr("nav.theme")
            toolTipBelow: true
            onClicked: ThemeBloc.toggle()
        }

        LanguageSwitchButton {
            id: languageSwitchButton
            compact: header.compact
        }

        UserInfoWidget {
            id: userButton
            objectName: "userButton"
            compact: header.compact
            user: AuthBloc ? AuthBloc.user : null
            onTapped: header.userButtonTapped()
        }
    }
}
