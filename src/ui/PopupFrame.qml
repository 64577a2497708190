import QtQuick
import Zintari

// The card of a popup: "HeaderPanel/HeaderText", and under it a column of whatever is put in.
Item {
    default property alias content: column.data
    property alias titleId: header.textId

    width: 936
    height: column.height + 2 * Theme.margin

    Card { anchors.fill: parent }
    // Keeps a tap on the card from reaching the overlay.
    MouseArea { anchors.fill: parent }
    Column {
        id: column
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Item {
            objectName: "HeaderPanel"
            width: parent.width
            height: header.height + 30

            Title {
                id: header
                objectName: "HeaderText"
                width: parent.width
                color: Theme.ink
            }
            RoundedBox {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 144
                height: 8
                radius: 4
                color: Theme.accent
            }
        }
    }
}
