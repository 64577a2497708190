import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        PictureCard {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 600
            height: 600
            imageId: list.imageIds[list.known - 1]
        }
        GroceriesStill { id: list; known: 2; hasCards: false }
    }
}
