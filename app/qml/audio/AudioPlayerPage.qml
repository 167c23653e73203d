import QtQuick
import Varaqon.Common
import Varaqon.Core

// The full player of the details page: the audiobook's cover (a third of the window high, less
// when the page is short), the track's title, the position, the button row and the volume.
// While the player is on this audiobook it shows and drives the playback; otherwise it shows
// the prepared first track, which its play button starts.
PageWithTitle {
    id: page
    objectName: "audioPlayerPage"
    required property AudioDetailsController details
    property real windowHeight: 720

    readonly property bool current: page.details.isCurrentBook

    title: page.details.bookTitle

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: 16

            AudioCover {
                objectName: "playerCover"
                anchors.horizontalCenter: parent.horizontalCenter
                height: Math.round(Math.max(96, Math.min(page.windowHeight / 3,
                                                         flick.height - controls.height - column.spacing)))
                width: height
                url: page.details.bookImage
                cacheKey: page.details.bookId
            }

            Column {
                id: controls
                width: parent.width
                spacing: 16

                Text {
                    objectName: "playerTrackTitle"
                    width: parent.width
                    text: page.details.trackTitle
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                AudioPlayerSlider {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(450, parent.width)
                    current: page.current
                }

                PlayerButtons {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(324, parent.width)
                    details: page.details
                }

                AudioVolumeSlider {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(341, parent.width)
                }
            }
        }
    }
}
