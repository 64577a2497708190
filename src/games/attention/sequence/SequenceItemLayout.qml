pragma ComponentBehavior: Bound
import QtQuick
import Zintari

SequenceItem {
    id: item

    // For the stills of the game; in play the code fills the card.
    property alias number: numberText.text
    property alias wordId: writtenText.textId
    property int die
    property bool tapped

    // At its largest it still leaves a gap to its neighbours.
    width: 204
    height: 204

    Card { objectName: "DefaultBackgroundImage"; anchors.fill: parent; visible: !item.tapped }
    Card {
        objectName: "ClickedBackgroundImage"
        anchors.fill: parent
        visible: item.tapped
        color: Theme.accent
        sunken: true
        border { color: Theme.attention; width: 10 }
    }
    Title {
        id: numberText
        objectName: "NumberText"
        // A minus sign is light, and would make the number look off-centre.
        anchors { fill: parent; leftMargin: text.startsWith("-") ? -3 : 0 }
        size: Theme.largePieceSize
        color: Theme.ink
    }
    Title {
        id: writtenText
        objectName: "WrittenText"
        anchors { fill: parent; margins: 12 }
        wrapMode: Text.NoWrap
        color: Theme.ink
    }
    Repeater {
        model: 6

        Picture {
            required property int index

            objectName: "Dice_" + (index + 1)
            anchors { fill: parent; margins: 16 }
            visible: item.die === index + 1
            source: "Images/Dice_" + (index + 1)
        }
    }
    TapArea {
        Accessible.name: numberText.text || writtenText.text || "Dobbelsteen " + item.die
        onClicked: item.HandleClicked()
    }
}
