import QtQuick
import Zintari

GroceryCounterItem {
    // For the stills of the game.
    property alias source: image.source

    // Small enough to vanish behind the basket at any angle.
    width: 180
    height: 180

    Item {
        objectName: "ImagePanel"
        anchors.fill: parent

        Picture { id: image; objectName: "Image"; anchors.fill: parent }
    }
}
