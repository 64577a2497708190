import QtQuick
import Zintari

// The back of a playing card: a colour with a thin line around it.
Card {
    id: card

    color: Theme.memory

    RoundedBox {
        anchors { fill: parent; margins: 14 }
        radius: card.radius - 12
        color: Theme.clear
        border { color: Qt.lighter(card.color, 1.35); width: 4 }
    }
}
