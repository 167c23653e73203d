import QtQuick
import Varaqon.Common
import Varaqon.Core

// The download control of an owned e-book on the book page. It owns the machine of this one
// book's file and looks for the file as soon as it is built; the download itself is the
// program's, so it goes on when the page closes and shows again when the page opens. Without
// the file: the last failure in red, the network line while bytes arrive, and the download
// button (busy until the first bytes, then the percentage, not pressable until the download
// ends) with a cancel square beside it while the download runs. With the file: the read and
// delete buttons.
Column {
    id: root
    objectName: "downloadButton"
    required property real bookId

    readonly property bool downloaded: bloc.status === SubmissionStatus.SubmissionStatus.success
    readonly property bool failed: bloc.status === SubmissionStatus.SubmissionStatus.failure
    readonly property bool running: bloc.status === SubmissionStatus.SubmissionStatus.inProgress
    readonly property bool receiving: bloc.percent > 0

    width: parent ? parent.width : implicitWidth
    spacing: 10

    BookDownloadBloc {
        id: bloc
        transfers: BookTransfers
    }

    Component.onCompleted: {
        bloc.bookId = root.bookId
        bloc.checkDownloadedFile()
    }

    Text {
        objectName: "downloadError"
        visible: !root.downloaded && root.failed
        width: parent.width
        text: bloc.error
        textFormat: Text.PlainText
        color: Theme.red
        font.pixelSize: 14
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    Text {
        objectName: "downloadNetwork"
        visible: !root.downloaded && root.receiving
        text: bloc.networkName + " - " + qsTr("btsheet.downloading")
        textFormat: Text.PlainText
        color: Theme.secondaryText
        font.pixelSize: 14
    }

    Row {
        visible: !root.downloaded
        spacing: 12

        PrimaryButton {
            objectName: "downloadPrimaryButton"
            minimumWidth: 220
            implicitHeight: 52
            text: root.receiving ? bloc.percent.toFixed(2) + "%" : qsTr("btsheet.download")
            loading: root.running && !root.receiving
            disabled: root.receiving
            onClicked: bloc.download(function() {}, function(message) {
                // The page may have been closed meanwhile: a message about it would come from
                // nowhere.
                if (root.visible)
                    SnackBar.showFailure(message)
            })
        }

        BookDownloadCancelButton {
            objectName: "downloadCancelButton"
            visible: root.running
            onClicked: bloc.cancel()
        }
    }

    BookDownloadedButtons {
        visible: root.downloaded
        bookPath: bloc.bookPath
        onDeleteConfirmed: bloc.deleteBookFile()
    }
}
