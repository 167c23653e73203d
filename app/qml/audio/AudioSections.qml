pragma ComponentBehavior: Bound
import QtQuick
import Varaqon.Common
import Varaqon.Core

// The left panel of the details page: the search-and-choice head, then by state placeholder
// rows while the tracks load, all tracks (with the download-all row), the bookmarked tracks,
// or the search results ("not found" when there are none). A failed load says so, with the
// reason and a retry button; an audiobook without tracks says that.
Rectangle {
    id: panel
    objectName: "audioSections"
    required property AudioDetailsController details
    signal leaveRequested()

    function focusSearch() { head.focusSearch() }

    readonly property bool loading: panel.details.status === SubmissionStatus.SubmissionStatus.inProgress
    readonly property bool failed: panel.details.status === SubmissionStatus.SubmissionStatus.failure
    readonly property bool noTracks: panel.details.status === SubmissionStatus.SubmissionStatus.success
                                     && panel.details.trackCount === 0
    readonly property bool searchMode: panel.details.sectionType === SectionType.SectionType.search

    width: 392
    radius: 6
    color: Theme.canvas

    AudioSectionHeader {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        details: panel.details
        onLeaveRequested: panel.leaveRequested()
    }

    Item {
        id: body
        anchors {
            left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom
            leftMargin: 16; rightMargin: 8; topMargin: 16; bottomMargin: 16
        }

        Column {
            objectName: "audioLoading"
            anchors.fill: parent
            anchors.rightMargin: 8
            spacing: 16
            clip: true
            visible: panel.loading
            Repeater {
                model: panel.loading ? 20 : 0
                BaseShimmer { width: body.width - 8; height: 48 }
            }
        }

        AudioItemsList {
            anchors.fill: parent
            visible: !panel.loading && panel.details.tracks.count > 0
            details: panel.details
        }

        Text {
            objectName: "audioNotFound"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 24 }
            anchors.rightMargin: 8
            visible: !panel.loading && panel.searchMode && panel.details.query.length > 0
                     && panel.details.tracks.count === 0
            text: qsTr("search.not_found_args").replace("{}", head.searchText)
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Column {
            objectName: "audioMessage"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 48 }
            anchors.rightMargin: 8
            spacing: 16
            visible: panel.failed || panel.noTracks

            SvgIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: panel.failed ? "cloud-off.svg" : "headphones.svg"
                size: 56
                color: Theme.hint
            }
            Text {
                objectName: "audioMessageText"
                width: parent.width
                text: panel.failed ? qsTr("audio.load_error") : qsTr("audio.no_tracks")
                color: Theme.secondaryText
                font.pixelSize: 17
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "audioFailureReason"
                width: parent.width
                visible: panel.failed && text.length > 0
                text: panel.details.error
                color: Theme.secondaryText
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            PrimaryButton {
                id: retry
                objectName: "audioRetry"
                visible: panel.failed
                anchors.horizontalCenter: parent.horizontalCenter
                height: 48
                minimumWidth: 180
                text: qsTr("book.retry")
                onClicked: panel.details.retry()
                Keys.onReturnPressed: retry.clicked()
                Keys.onEnterPressed: retry.clicked()
            }
        }
    }
}
