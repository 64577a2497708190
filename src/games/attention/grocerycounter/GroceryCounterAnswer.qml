import QtQuick
import Zintari

GroceryCounterInputButton {
    id: button

    required property int index

    objectName: "InputButton"

    Card {
        objectName: "BackgroundImage"
        anchors.fill: parent
        color: button.selected ? Theme.accent : Theme.card
        sunken: button.selected
        border { color: Theme.attention; width: button.selected ? 10 : 0 }
    }
    Title {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        text: button.index
        size: Theme.largePieceSize
        color: Theme.ink
    }
    TapArea {
        Accessible.name: label.text
        onClicked: button.HandleInputButtonClicked()
    }
}
