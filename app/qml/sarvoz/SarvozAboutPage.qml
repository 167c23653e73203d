import QtQuick
import QtQuick.Controls.Basic
import Varaqon.Common
import Varaqon.Core

// The featured author's about texts as a full screen: the sections with their search on the
// left, the chosen section on the right with every match of the search highlighted in green.
Rectangle {
    id: screen
    objectName: "sarvozAboutPage"
    color: Theme.background

    SarvozAboutSections {
        id: sections
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 24 }
        width: 392
    }

    Item {
        anchors {
            left: sections.right; right: parent.right; top: parent.top; bottom: parent.bottom
            leftMargin: 24; rightMargin: 24; bottomMargin: 24
        }

        Item { id: bar; width: parent.width; height: 60 }

        PageWithTitle {
            id: sectionPage
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
            title: SarvozBloc.sectionTitle

            Flickable {
                id: scroller
                objectName: "sarvozAboutScroll"
                anchors.fill: parent
                contentHeight: body.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                HighlightedMatchesText {
                    id: body
                    objectName: "sarvozAboutText"
                    width: scroller.width - 16
                    query: SarvozBloc.highlightQuery
                    sourceText: SarvozBloc.sectionText
                    highlightColor: Theme.green
                    font.pixelSize: 17
                    lineHeight: 1.5
                    elide: Text.ElideNone
                }
            }

            Text {
                objectName: "sarvozAboutUnavailable"
                anchors.centerIn: parent
                width: parent.width
                visible: SarvozBloc.sectionTitles.length === 0 || SarvozBloc.sectionText.length === 0
                text: SarvozBloc.sectionTitles.length === 0 ? qsTr("sarvoz.about_unavailable")
                                                            : qsTr("sarvoz.empty_section")
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.pixelSize: 16
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Component.onCompleted: sections.focusSearch()
    Keys.onEscapePressed: sections.backToHome()
}
