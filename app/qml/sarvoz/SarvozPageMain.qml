import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The section's main page: the portrait with a short presentation and the way to the about
// page, the reading system card, rows of the author's e-books and audiobooks, and the
// maker's other applications.
PageWithTitle {
    id: page
    objectName: "sarvozPageMain"

    SarvozBooks { id: featured }

    title: qsTr("nav.sarvoz")

    // The maker's other applications: each opens the web site's downloads page.
    readonly property var otherApplications: [
        { name: "Varaqon Kids", image: "image://asset/app_kids.svg" },
        { name: "Varaqon Audio", image: "image://asset/app_audio.svg" },
        { name: "Varaqon Kitobxon", image: "image://asset/app_bookshelf.svg" }
    ]

    function openAbout() { AppNavigator.push("qrc:/qt/qml/Varaqon/Catalogue/SarvozAboutPage.qml") }

    function showView(view) {
        SarvozBloc.changePage(view)
        SarvozPages.nextPage(200)
    }

    Flickable {
        id: scroller
        objectName: "sarvozMainScroll"
        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            width: scroller.width - 12
            spacing: 32

            // Side by side; in a narrow window the portrait goes above the text, so that
            // neither is squeezed.
            Grid {
                id: presentation
                readonly property bool narrow: width < 640
                width: parent.width
                columns: narrow ? 1 : 2
                spacing: 24

                Image {
                    objectName: "sarvozPortrait"
                    width: presentation.narrow ? presentation.width : 320
                    height: 342
                    source: "image://asset/sarvoz.jpg"
                    // Decoded at the size it is shown (times the screen's pixel ratio, which
                    // Qt applies): the JPEG decoder then scales as it decodes, and no frame
                    // scales the picture again.
                    sourceSize.width: width
                    sourceSize.height: 342
                    fillMode: Image.PreserveAspectCrop
                    horizontalAlignment: Image.AlignRight
                    smooth: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("sarvoz.name")
                }

                Rectangle {
                    width: presentation.narrow ? presentation.width
                                               : presentation.width - 320 - presentation.spacing
                    height: presentation.narrow ? introduction.implicitHeight + 24 + 72 : 342
                    radius: 12
                    color: "transparent"
                    border.color: Theme.divider
                    border.width: 1

                    Column {
                        id: introduction
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                        spacing: 16

                        Text {
                            objectName: "sarvozName"
                            width: parent.width
                            text: qsTr("sarvoz.name")
                            color: Theme.text
                            font.pixelSize: 28
                            font.weight: Font.DemiBold
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            text: qsTr("sarvoz.about_sarvoz_body")
                            color: Theme.secondaryText
                            font.pixelSize: 15
                            lineHeight: 1.6
                            wrapMode: Text.WordWrap
                            maximumLineCount: 7
                            elide: Text.ElideRight
                        }
                    }

                    ForwardTextButton {
                        objectName: "sarvozDetails"
                        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
                        text: qsTr("sarvoz.details")
                        onActivated: page.openAbout()
                    }
                }
            }

            AppItemDelegate {
                id: readingCard
                objectName: "readingSystemCard"
                width: parent.width
                height: 72
                radius: 12
                text: qsTr("sarvoz.reading_system")

                onClicked: page.showView(SarvozPageEnum.SarvozPageEnum.readingSystem)

                contentItem: Item {
                    Rectangle {
                        anchors.fill: parent
                        radius: readingCard.radius
                        color: "transparent"
                        border.color: Theme.divider
                        border.width: 1
                    }
                    Row {
                        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                        spacing: 16
                        SvgIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "read_list.svg"
                            size: 32
                            color: Theme.green
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: readingCard.text
                            textFormat: Text.PlainText
                            color: Theme.green
                            font.pixelSize: 20
                            font.weight: Font.DemiBold
                        }
                    }
                    SvgIcon {
                        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                        name: "arrow-right.svg"
                        size: 24
                        color: Theme.green
                    }
                }
            }

            HorizontalBookList {
                objectName: "sarvozBooksRow"
                width: parent.width
                title: qsTr("sarvoz.books")
                books: featured.books
                onShowAll: page.showView(SarvozPageEnum.SarvozPageEnum.books)
            }

            HorizontalBookList {
                objectName: "sarvozAudiosRow"
                width: parent.width
                title: qsTr("sarvoz.audiobooks")
                books: featured.audios
                onShowAll: page.showView(SarvozPageEnum.SarvozPageEnum.audios)
            }

            Column {
                width: parent.width
                spacing: 20

                TitleSubtitle {
                    width: parent.width
                    title: qsTr("sarvoz.other_applications")
                }
                Flow {
                    objectName: "otherApplications"
                    width: parent.width
                    spacing: 24
                    Repeater {
                        model: page.otherApplications
                        ApplicationButton {
                            required property var modelData
                            image: modelData.image
                            Accessible.name: modelData.name
                        }
                    }
                }
            }
        }
    }
}
