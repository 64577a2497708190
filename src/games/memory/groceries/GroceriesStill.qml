pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// The example list of the instruction pictures, of which the first so many are known.
Item {
    id: still

    readonly property var imageIds: ["Grocery15", "Grocery17", "Grocery3", "Grocery100"]
    property int known: imageIds.length
    property bool marked
    property bool hasCards: true

    width: parent.width
    height: parent.height

    FitGrid {
        anchors { fill: parent; bottomMargin: names.height + 36 }
        visible: still.hasCards

        Repeater {
            model: still.imageIds

            Item {
                id: card

                required property int index
                required property string modelData

                PictureCard { anchors.fill: parent; imageId: card.modelData }
                GroceriesCardBack { anchors.fill: parent; visible: card.index >= still.known }
            }
        }
    }
    Grid {
        id: names
        anchors.bottom: parent.bottom
        columns: 2
        spacing: 16

        Repeater {
            model: still.imageIds

            GroceriesNameSlot {
                required property int index
                required property string modelData

                width: (still.width - names.spacing) / 2
                height: 84
                name: index < still.known ? Texts.get("Image_" + modelData) : ""
                recalled: still.marked && index < still.known
            }
        }
    }
}
