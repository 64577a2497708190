import QtQuick
import Zintari

// A grid line across the graph, with its value at the left, in the room that the panel leaves there.
Rectangle {
    transformOrigin: Item.Left
    width: parent.width
    height: 4
    color: Theme.cardLine

    Label {
        objectName: "Text"
        anchors { right: parent.left; rightMargin: 28; verticalCenter: parent.verticalCenter }
        // A value of more than five digits shrinks to fit, rather than leave the card.
        width: 128
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        size: Theme.smallSize
        color: Theme.inkSoft
    }
}
