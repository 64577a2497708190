import QtQuick
import Zintari

// A picture on a cream card. The code reaches the picture at "ImagePanel/Image".
Card {
    id: card

    property string imageId
    property string panelName: "ImagePanel"
    readonly property alias showsPicture: panel.visible

    Item {
        id: panel
        objectName: card.panelName
        anchors { fill: parent; margins: Math.min(card.width, card.height) * 0.06 }

        Picture {
            objectName: "Image"
            anchors.fill: parent
            source: card.imageId ? "Images/" + card.imageId : ""
        }
    }
}
