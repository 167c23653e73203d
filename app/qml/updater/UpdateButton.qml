import QtQuick

// The place of the update button at the bottom of the navigation panel. It stays empty while
// no newer version is known; the updater fills it.
Item {
    objectName: "updateButton"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 0
}
