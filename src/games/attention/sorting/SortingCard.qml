import QtQuick
import Zintari

// A symbol on a cream card. A still of the game gives it its `iconId`.
Card {
    id: card

    property string iconId

    // Tells the cards of the queue apart where they overlap.
    border { color: Theme.cardLine; width: 6 }

    Item {
        objectName: "InnerPanel"
        anchors { fill: parent; margins: card.width * 0.06 }

        Picture {
            objectName: "Icon"
            anchors.fill: parent
            source: card.iconId ? "Images/SortingIcons/SortingIcon_" + card.iconId : ""
        }
    }
}
