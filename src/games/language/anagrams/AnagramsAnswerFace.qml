import QtQuick
import Zintari

// An answer: "Panel1" with the place for its verdict, and "Panel2" for its scramble.
Item {
    id: face

    default property alias content: scramble.data
    property bool correct

    Card {
        id: verdict
        objectName: "Panel1"
        width: 156
        height: parent.height
        color: Theme.cardShade

        RoundedBox {
            anchors.centerIn: parent
            width: 72
            height: width
            radius: width / 2
            color: Theme.card
            border { color: Theme.language; width: 8 }
        }
        Mark { objectName: "CorrectIndicator"; anchors.centerIn: parent; size: 132; visible: face.correct }
        Mark { objectName: "IncorrectIndicator"; anchors.centerIn: parent; size: 132; visible: false; correct: false }
    }
    Card {
        objectName: "Panel2"
        anchors { fill: parent; leftMargin: verdict.width + Theme.lip }
        transformOrigin: Item.Left

        Item { id: scramble; anchors.fill: parent }
    }
}
