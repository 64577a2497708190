import QtQuick
import Zintari

// A raised, rounded surface. Cream, unless it is given a colour.
Item {
    id: card

    property color color: Theme.card
    property real radius: Theme.radius
    property alias border: face.border
    property bool sunken

    RoundedBox {
        y: Theme.lip
        width: parent.width
        height: parent.height
        radius: card.radius
        color: Qt.darker(card.color, 1.35)
    }
    RoundedBox {
        id: face
        y: card.sunken ? Theme.lip / 2 : 0
        width: parent.width
        height: parent.height
        radius: card.radius
        color: card.color
    }
}
