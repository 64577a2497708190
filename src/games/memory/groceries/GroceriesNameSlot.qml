import QtQuick
import Zintari

// A line of the list: "Panel1" with the marks, and "Panel2" with "NameText".
Item {
    id: slot

    property alias name: label.text
    property bool recalled
    property bool missed

    RoundedBox {
        id: box
        objectName: "Panel1"
        width: Math.min(parent.height, Math.round(parent.width / 12) * 2)
        height: parent.height
        radius: 20
        color: Theme.memory

        RoundedBox { anchors.centerIn: parent; width: 20; height: 20; radius: 10; color: Theme.card }
        Mark { objectName: "IconCorrect"; anchors.centerIn: parent; size: box.width - 8; visible: slot.recalled }
        Mark { objectName: "IconIncorrect"; anchors.centerIn: parent; size: box.width - 8; visible: slot.missed; correct: false }
    }
    RoundedBox {
        objectName: "Panel2"
        anchors { fill: parent; leftMargin: box.width + 6 }
        transformOrigin: Item.Left
        radius: box.radius
        color: Theme.card

        Label {
            id: label
            objectName: "NameText"
            anchors { fill: parent; leftMargin: slot.width / 36; rightMargin: 6 }
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            size: slot.width > Theme.contentWidth / 2 ? Theme.buttonSize : Theme.bodySize
            bold: true
            color: Theme.ink
        }
    }
}
