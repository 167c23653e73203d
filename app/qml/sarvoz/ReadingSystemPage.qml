pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The recommended reading order: six stages, each a bordered block with its label, how many
// of its titles the user has read and the titles with their marks (green with a check once
// the catalogue marks the title read). Pressing a title opens its book page; a title the shop
// does not list (yet) says so.
PageWithTitle {
    id: page
    objectName: "readingSystemPage"
    title: qsTr("sarvoz.reading_system")
    back: true

    ReadingSystem { id: readingSystem }

    function open(entry) {
        if (entry.inCatalogue)
            BookPageRouter.open(entry.bookId)
        else
            SnackBar.showFailure(qsTr("sarvoz.not_in_catalogue"))
    }

    Flickable {
        id: scroller
        objectName: "readingSystemScroll"
        anchors.fill: parent
        contentHeight: stages.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: stages
            width: scroller.width - 12
            spacing: 16

            Repeater {
                model: readingSystem.stages

                Rectangle {
                    id: stage
                    required property var modelData
                    required property int index
                    objectName: "readingStage" + index
                    width: stages.width
                    height: stageColumn.height + 32
                    radius: 12
                    color: "transparent"
                    border.color: Theme.divider
                    border.width: 1

                    Column {
                        id: stageColumn
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }

                        Item {
                            width: parent.width
                            height: 40
                            Text {
                                objectName: "readingStageLabel"
                                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                                text: qsTr(stage.modelData.label)
                                textFormat: Text.PlainText
                                color: Theme.green
                                font.pixelSize: 18
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "readingStageProgress"
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                text: qsTr("read_system.progress").replace("{}", stage.modelData.readCount)
                                                                   .replace("{}", stage.modelData.count)
                                textFormat: Text.PlainText
                                color: Theme.secondaryText
                                font.pixelSize: 14
                            }
                        }

                        Repeater {
                            model: stage.modelData.books

                            AppItemDelegate {
                                id: entry
                                required property var modelData
                                required property int index
                                objectName: "readingEntry" + modelData.bookId
                                width: stageColumn.width
                                height: 48
                                radius: 0
                                text: entry.modelData.title
                                Accessible.checkable: true
                                Accessible.checked: entry.modelData.read

                                onClicked: page.open(entry.modelData)

                                Rectangle {
                                    anchors { left: parent.left; right: parent.right; top: parent.top }
                                    height: 1
                                    color: Theme.divider
                                }
                                Text {
                                    anchors {
                                        left: parent.left; right: mark.left; verticalCenter: parent.verticalCenter
                                        leftMargin: 4; rightMargin: 12
                                    }
                                    text: entry.modelData.title
                                    textFormat: Text.PlainText
                                    color: Theme.text
                                    font.pixelSize: 14
                                    elide: Text.ElideRight
                                }
                                Rectangle {
                                    id: mark
                                    objectName: entry.modelData.read ? "readMark" : "unreadMark"
                                    anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                                    width: 20
                                    height: 20
                                    radius: 4
                                    color: entry.modelData.read ? Theme.green : "transparent"
                                    border.color: entry.modelData.read ? Theme.green : Theme.hint
                                    border.width: 1.5
                                    SvgIcon {
                                        anchors.centerIn: parent
                                        visible: entry.modelData.read
                                        name: "check.svg"
                                        size: 14
                                        color: Theme.onGreen
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
