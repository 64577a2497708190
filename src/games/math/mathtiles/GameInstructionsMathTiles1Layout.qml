import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    MathTilesStill {
        values: ["",  "+", "",  "-", "15",
                 "7", ".", "5", ".", ".",
                 "",  "=", "",  "=", "12"]
    }
}
