pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Common
import Varaqon.Core

// What a list page shows while its grid is empty: placeholder tiles while the catalogue is
// being fetched, the failure with a retry button when it could not be fetched, otherwise the
// page's empty text ("book.not_found" while a search narrows the list). Hidden while the
// grid has titles.
Item {
    id: status
    property int count: 0
    property bool loading: false
    property bool failed: false
    property bool searching: false
    property string emptyText: ""
    property string failureText: qsTr("book.load_error")
    property string emptyIcon: "book.svg"
    property bool showPrices: false
    signal retry()

    readonly property string state_: count > 0 ? "" : loading ? "loading" : failed ? "failed" : "empty"

    visible: state_ !== ""

    Flow {
        id: placeholders
        objectName: "bookListLoading"
        anchors.fill: parent
        spacing: 12
        clip: true
        visible: status.state_ === "loading"
        readonly property int columns: Math.max(1, Math.floor(width / 257))

        Repeater {
            model: placeholders.visible ? placeholders.columns * 2 : 0
            LoadingBookTile {
                width: Math.floor(placeholders.width / placeholders.columns) - 12
                height: status.showPrices ? 349 : 320
            }
        }
    }

    Column {
        objectName: "bookListMessage"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 440)
        spacing: 16
        visible: status.state_ === "failed" || status.state_ === "empty"

        SvgIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: status.state_ === "failed" ? "cloud-off.svg" : status.searching ? "search.svg" : status.emptyIcon
            size: 56
            color: Theme.hint
        }

        Text {
            objectName: "bookListMessageText"
            width: parent.width
            text: status.state_ === "failed" ? status.failureText
                  : status.searching ? qsTr("book.not_found") : status.emptyText
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 17
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        PrimaryButton {
            objectName: "bookListRetry"
            visible: status.state_ === "failed"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 48
            minimumWidth: 180
            text: qsTr("book.retry")
            onClicked: status.retry()
            Keys.onReturnPressed: status.retry()
            Keys.onEnterPressed: status.retry()
        }
    }
}
