import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        PictureCard {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 264
            height: 264
            imageId: "Misc24"
        }
        Title {
            y: 288
            width: parent.width
            textId: "Image_Misc24"
        }
        FitGrid {
            anchors { fill: parent; topMargin: 408 }
            columns: 3

            MemoryCardBack { number: "1" }
            MemoryCardBack {
                z: 1
                number: "2"
                selected: true

                PointingHand { x: 168; y: 132 }
            }
            MemoryCardBack { number: "3" }
            MemoryCardBack { number: "4" }
            MemoryCardBack { number: "5" }
            MemoryCardBack { number: "6" }
        }
    }
}
