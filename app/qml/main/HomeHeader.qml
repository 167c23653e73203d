import QtQuick
import "../common"
import "../settings"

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
        onEdited: (text) => headerSearch.textEdited(text)
        onTapped: headerSearch.fieldTapped()

        Connections {
            target: searchText
            function onTextChanged() {
                if (search.text !== searchText.text)
                    search.text = searchText.text
            }
        }
        Connections {
            target: searchFocus
            function onFocusRequested() { search.forceFieldFocus() }
            function onUnfocusRequested() { search.field.focus = false; header.forceActiveFocus() }
        }
        Binding {
            target: searchFocus
            property: "hasFocus"
            value: search.field.activeFocus
        }
    }

    Component {
        id: clearIcon
        Item {
            readonly property bool shown: searchBloc ? searchBloc.query.length > 0 : searchText.text.length > 0
            width: shown ? 28 : 0
            height: 28
            visible: shown

            Rectangle {
                objectName: "searchClear"
                anchors.fill: parent
                radius: 14
                color: clearMouse.containsMouse ? theme.hover : "transparent"
                scale: parent.shown ? 1.0 : 0.95
                Behavior on scale { NumberAnimation { from: 0.95; duration: 150 } }

                SvgIcon {
                    anchors.centerIn: parent
                    name: "close.svg"
                    size: 18
                    color: theme.green
                }
                MouseArea {
                    id: clearMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: headerSearch.clearPressed()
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
            onClicked: themeBloc.toggle()
        }

        LanguageSwitchButton { id: languageSwitchButton }

        UserInfoWidget {
            objectName: "userButton"
            user: authBloc ? authBloc.user : null
            onTapped: header.userButtonTapped()
        }
    }
}
