import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        Title {
            y: 72
            width: parent.width
            textId: "Image_Misc38"
        }
        FitGrid {
            anchors { fill: parent; topMargin: 168 }
            columns: 3

            Repeater {
                model: ["Misc31", "Misc24", "Misc22", "Misc96", "Misc38"]
                PictureCard { required property string modelData; imageId: modelData }
            }
            MemoryCardBack { number: "6" }
        }
    }
}
