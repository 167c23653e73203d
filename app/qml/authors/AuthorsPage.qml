pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The shop's authors as photo cards (the stored list at once, then the server's), and the
// chosen author's titles in a second pane. The two panes change only through the page's own
// switcher (no swiping); the page stays alive while other pages are shown.
Item {
    id: page
    objectName: "authorsPage"
    clip: true

    AuthorBloc {
        id: authorBloc
        objectName: "authorBloc"
        Component.onCompleted: start()
    }

    // The two-pane switcher: 0 the author cards, 1 the chosen author's titles.
    property int pane: 0

    function hasAuthor(authorId) {
        const authors = authorBloc.authors
        for (let i = 0; i < authors.length; ++i) {
            if (authors[i].authorId === authorId)
                return true
        }
        return false
    }

    function openAuthor(authorId) {
        authorBloc.selectAuthor(authorId)
        page.pane = 1
    }

    Item {
        id: track
        width: page.width * 2
        height: page.height
        x: -page.pane * page.width
        Behavior on x {
            NumberAnimation { duration: 200; easing.type: Easing.Linear }
        }

        PageWithTitle {
            id: listPane
            width: page.width
            height: page.height
            enabled: page.pane === 0
            title: qsTr("profile.authors")

            Spinner {
                objectName: "authorsLoading"
                anchors.centerIn: parent
                visible: authorBloc.status === SubmissionStatus.SubmissionStatus.inProgress
            }

            // Nothing stored and nothing fetched: what failed, why, and a way to ask again.
            Column {
                objectName: "authorsError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 440)
                spacing: 16
                visible: authorBloc.status === SubmissionStatus.SubmissionStatus.failure && authorBloc.authors.length === 0

                SvgIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "cloud-off.svg"
                    size: 56
                    color: Theme.hint
                }
                Text {
                    objectName: "authorsErrorText"
                    width: parent.width
                    text: qsTr("authors.error")
                    color: Theme.secondaryText
                    font.pixelSize: 17
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "authorsErrorReason"
                    width: parent.width
                    visible: text.length > 0
                    text: authorBloc.error
                    color: Theme.secondaryText
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                PrimaryButton {
                    objectName: "authorsRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 48
                    minimumWidth: 180
                    text: qsTr("book.retry")
                    onClicked: authorBloc.start()
                    Keys.onReturnPressed: authorBloc.start()
                    Keys.onEnterPressed: authorBloc.start()
                }
            }

            GridView {
                id: grid
                objectName: "authorGrid"
                anchors.fill: parent
                visible: authorBloc.status !== SubmissionStatus.SubmissionStatus.inProgress && authorBloc.authors.length > 0
                readonly property int columns: Math.max(1, Math.floor(width / 245))
                cellWidth: Math.floor(width / columns)
                cellHeight: 311 + 16
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: authorBloc.authors
                keyNavigationEnabled: true
                highlightFollowsCurrentItem: false
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                Accessible.role: Accessible.List
                Accessible.name: qsTr("profile.authors")
                // True while an arrow key moves the current card, so that the card it reaches
                // shows the keyboard's focus ring.
                property bool movingByKey: false
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Left || event.key === Qt.Key_Right
                            || event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                        grid.movingByKey = true
                        Qt.callLater(() => grid.movingByKey = false)
                    }
                    event.accepted = false
                }

                delegate: FocusScope {
                    id: cell
                    required property var modelData
                    required property int index
                    width: grid.cellWidth
                    height: grid.cellHeight

                    AuthorCard {
                        objectName: "authorCard" + cell.modelData.authorId
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                        width: Math.min(245, grid.cellWidth - 10)
                        name: cell.modelData.authorName
                        photo: cell.modelData.photo
                        focus: true
                        current: cell.GridView.isCurrentItem
                        arrivedByKey: grid.movingByKey
                        onPressed: grid.currentIndex = cell.index
                        onOpened: page.openAuthor(cell.modelData.authorId)
                    }
                }
            }
        }

        BooksOfAuthorPage {
            x: page.width
            width: page.width
            height: page.height
            enabled: page.pane === 1
            author: authorBloc.author
            onBackRequested: page.pane = 0
        }
    }
}
