import QtQuick
import Varaqon.Common
import Varaqon.Core

// The header of the home screen: the search field (492 wide at most), then the theme button,
// the language switch and the user button.
Item {
    id: header
    objectName: "homeHeader"
    signal userButtonTapped()

    function openLanguageMenu() { languageSwitchButton.openMenu() }

    height: 64

    InputField {
        id: search
        objectName: "searchField"
        kind: "search"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Math.max(160, Math.min(492, buttons.x - 24))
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

            Rectangle {
                objectName: "searchClear"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("search.clear")
                Accessible.onPressAction: HeaderSearch.clearPressed()
                anchors.fill: parent
                radius: 14
                color: clearMouse.containsMouse ? Theme.hover : "transparent"
                scale: parent.shown ? 1.0 : 0.95
                Behavior on scale { NumberAnimation { from: 0.95; duration: 150 } }

                SvgIcon {
                    anchors.centerIn: parent
                    name: "close.svg"
                    size: 18
                    color: Theme.green
                }
                MouseArea {
                    id: clearMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: HeaderSearch.clearPressed()
                }
            }
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 10

        HeaderIconButton {
            objectName: "themeButton"
            icon: "moon.svg"
            tooltip: qsTr("nav.theme")
            onClicked: ThemeBloc.toggle()
        }

        LanguageSwitchButton { id: languageSwitchButton }

        UserInfoWidget {
            objectName: "userButton"
            user: AuthBloc ? AuthBloc.user : null
            onTapped: header.userButtonTapped()
        }
    }
}
