import QtQuick
import Varaqon.Common
import Varaqon.Core

// Which books the shop shows: all books, or only the featured author's. The choice is stored
// under "only_sarvoz" when it differs from the stored one.
Column {
    id: root
    objectName: "selectingSarvozOrOthers"
    property bool choice: NavigationBar.onlySarvoz
    signal finished()

    width: 404
    spacing: 0

    Text {
        width: parent.width
        text: qsTr("sarvoz.select_section")
        color: Theme.text
        font.pixelSize: 22
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Item { width: 1; height: 12 }
    Text {
        width: parent.width
        text: qsTr("sarvoz.books_sarvoz_and_others")
        color: Theme.secondaryText
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Item { width: 1; height: 16 }
    AppRadioListTile {
        objectName: "showAllBooks"
        width: parent.width
        title: qsTr("sarvoz.show_all_books")
        value: false
        groupValue: root.choice
        onChanged: (value) => root.choice = value
    }
    AppRadioListTile {
        objectName: "onlySarvozBooks"
        width: parent.width
        title: qsTr("sarvoz.only_sarvozbek_books")
        value: true
        groupValue: root.choice
        onChanged: (value) => root.choice = value
    }
    Item { width: 1; height: 20 }
    PrimaryButton {
        objectName: "sarvozContinue"
        width: parent.width
        height: 52
        text: qsTr("sarvoz.continue")
        onClicked: {
            ApplicationRoot.chooseOnlySarvoz(root.choice)
            root.finished()
        }
    }
}
