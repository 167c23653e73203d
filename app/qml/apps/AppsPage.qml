pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The applications the signed-in user owns, newest first: the stored list at once, then the
// shop's list. Its heading is not translated.
PageWithTitle {
    id: page
    objectName: "appsPage"
    title: "Apps"

    readonly property int columnGap: 12
    readonly property int tileHeight: 320

    AppsBloc {
        id: appsBloc
        Component.onCompleted: start()
    }

    GridView {
        id: grid
        objectName: "appsGrid"
        anchors.fill: parent
        readonly property int columns: Math.max(1, Math.floor(width / 257))
        cellWidth: Math.floor(width / columns)
        cellHeight: page.tileHeight + page.columnGap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: appsBloc.apps
        visible: count > 0
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: Item {
            id: cell
            required property var bookId
            required property string title
            required property string author
            required property string image

            width: grid.cellWidth
            height: grid.cellHeight

            AppTile {
                anchors { left: parent.left; top: parent.top }
                width: parent.width - page.columnGap
                height: page.tileHeight
                bookId: cell.bookId
                title: cell.title
                author: cell.author
                image: cell.image
            }
        }
    }

    Flow {
        id: placeholders
        objectName: "appsLoading"
        anchors.fill: parent
        spacing: page.columnGap
        clip: true
        visible: appsBloc.loading && appsBloc.apps.count === 0

        Repeater {
            model: placeholders.visible ? grid.columns : 0
            AppPlaceholderTile { width: grid.cellWidth - page.columnGap }
        }
    }

    Column {
        objectName: "appsEmpty"
        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        spacing: 16
        visible: !appsBloc.loading && appsBloc.apps.count === 0

        SvgIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "app_store.svg"
            size: 56
            color: Theme.hint
        }
        Text {
            width: parent.width
            text: qsTr("apps.empty")
            color: Theme.secondaryText
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
