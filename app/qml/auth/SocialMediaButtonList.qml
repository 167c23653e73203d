pragma ComponentBehavior: Bound
import QtQuick

// One button per outside sign-in service, in the services' order, spread over the width.
Item {
    id: list
    signal chosen(string service)

    readonly property var services: [
        { service: "facebook", displayName: "Facebook" },
        { service: "google", displayName: "Google" },
        { service: "yandex", displayName: "Yandex" }
    ]

    implicitWidth: 440
    implicitHeight: 60

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Math.max(0, (list.width - 3 * 130) / 2)

        Repeater {
            model: list.services
            delegate: SocialMediaButton {
                required property var modelData
                service: modelData.service
                displayName: modelData.displayName
                onClicked: list.chosen(service)
            }
        }
    }
}
