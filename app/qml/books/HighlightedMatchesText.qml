import QtQuick
import Varaqon.Core

// A text with every occurrence of the query in bold and in the highlight colour (case is
// ignored, script is not), in the text colour, cut after the given number of lines.
Text {
    id: root
    property string query: ""
    property string sourceText: ""
    property color highlightColor: Theme.green

    HighlightedMatches { id: matches }

    text: matches.styledText(query, sourceText, highlightColor.toString())
    textFormat: Text.StyledText
    color: Theme.text
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
