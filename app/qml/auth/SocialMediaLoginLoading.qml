import QtQuick
import Varaqon.Common
import Varaqon.Core

// Waiting for a sign-in through an outside service in the browser, while the program asks the
// shop's web site every three seconds whether it has happened (AccountDialogs runs the
// request). "reg.back" cancels at any moment; closing the dialog otherwise leaves the sign-in
// running.
AuthDialogContent {
    id: page
    objectName: "socialWaiting"
    // "facebook", "google" or "yandex"
    property string service: ""
    property string displayName: ""

    title: qsTr("login.social_title").replace("{}", displayName)
    initialFocus: back

    Text {
        width: parent.width
        text: qsTr("login.social_waiting")
        color: Theme.secondaryText
        font.pixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.green
        width: 32
        height: 32
    }

    PrimaryButton {
        id: back
        objectName: "socialBack"
        width: parent.width
        text: qsTr("reg.back")
        onClicked: {
            AuthBloc.cancelSocialLogin()
            page.close()
        }
    }
}
