import QtQuick
import Zintari

AppearingTextItem {
    id: item

    property alias color: label.color
    property alias size: label.size
    property alias horizontalAlignment: label.horizontalAlignment
    property alias letterSpacing: label.font.letterSpacing

    markColor: Theme.wrong
    implicitWidth: label.implicitWidth
    implicitHeight: 1.25 * size

    Label {
        id: label
        anchors.fill: parent
        text: item.markup
        textFormat: Text.StyledText
        wrapMode: Text.NoWrap
        color: Theme.ink
        size: Theme.pieceSize
        bold: true
    }
}
