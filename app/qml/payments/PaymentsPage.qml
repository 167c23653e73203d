pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The order history in a rounded panel: the column titles, a divider, then a spinner while
// the history loads, or the orders separated by thin dividers. The history is loaded when the
// page is built and again whenever a user signs in. A history that cannot be loaded says so
// with a retry button instead of passing for an empty one.
Rectangle {
    id: page
    objectName: "paymentsPage"
    radius: 6
    color: Theme.canvas

    PaymentsBloc {
        id: payments
        Component.onCompleted: start()
    }

    Connections {
        target: AuthBloc
        function onStateChanged() {
            if (AuthBloc.signedIn)
                payments.start()
        }
    }

    readonly property bool loading: payments.status === SubmissionStatus.SubmissionStatus.inProgress
    readonly property bool failed: payments.status === SubmissionStatus.SubmissionStatus.failure

    PaymentInfoHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; bottomMargin: 0 }
    }

    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: 24; rightMargin: 24 }
        height: 1
        color: Theme.divider
    }

    ListView {
        id: list
        objectName: "paymentsList"
        anchors {
            left: parent.left; right: parent.right; top: divider.bottom; bottom: parent.bottom
            leftMargin: 24; rightMargin: 24; bottomMargin: 12
        }
        visible: !page.loading && !page.failed
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: payments.payments
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        Accessible.role: Accessible.List
        Accessible.name: qsTr("profile.payments")
        // True while an arrow key moves the current row, so that the row it reaches shows the
        // keyboard's focus ring.
        property bool movingByKey: false
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                list.movingByKey = true
                Qt.callLater(() => list.movingByKey = false)
            }
            event.accepted = false
        }
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        delegate: PaymentEntry {}
    }

    Spinner {
        objectName: "paymentsSpinner"
        anchors { horizontalCenter: parent.horizontalCenter; top: divider.bottom; topMargin: 80 }
        width: 36
        height: 36
        lineWidth: 3.5
        color: Theme.green
        visible: page.loading
    }

    Column {
        objectName: "paymentsMessage"
        anchors { horizontalCenter: parent.horizontalCenter; top: divider.bottom; topMargin: 72 }
        width: Math.min(parent.width - 48, 440)
        spacing: 16
        visible: !page.loading && (page.failed || list.count === 0)

        SvgIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: page.failed ? "cloud-off.svg" : "wallet.svg"
            size: 56
            color: Theme.hint
        }
        Text {
            objectName: "paymentsMessageText"
            width: parent.width
            text: page.failed ? qsTr("payments.load_error") : qsTr("payments.empty")
            textFormat: Text.PlainText
            color: Theme.secondaryText
            font.pixelSize: 17
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "paymentsRetry"
            visible: page.failed
            anchors.horizontalCenter: parent.horizontalCenter
            height: 48
            minimumWidth: 180
            text: qsTr("book.retry")
            onClicked: payments.start()
            Keys.onReturnPressed: payments.start()
            Keys.onEnterPressed: payments.start()
        }
    }

    // One order of the list, with a divider above every order but the first.
    component PaymentEntry: FocusScope {
        id: entry
        required property var modelData
        required property int index
        function open() { details.show(entry.modelData) }
        width: ListView.view.width
        height: 65

        Rectangle {
            visible: entry.index > 0
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.divider
            opacity: 0.7
        }
        PaymentRow {
            objectName: "paymentRow"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            order: entry.modelData
            focus: true
            current: entry.ListView.isCurrentItem
            arrivedByKey: list.movingByKey
            onPressed: list.currentIndex = entry.index
            onOpened: {
                list.currentIndex = entry.index
                entry.open()
            }
        }
    }

    PaymentInfoDialog {
        id: details
        function show(order) {
            details.order = order
            details.open()
        }
    }
}
