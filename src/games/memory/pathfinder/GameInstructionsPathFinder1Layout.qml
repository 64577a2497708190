import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        Grid {
            anchors.centerIn: parent
            columns: 2
            columnSpacing: 72
            rowSpacing: Theme.gap

            // The route that the next page draws.
            Repeater {
                model: ["Straight", "Right", "Left", "Right"]

                Column {
                    id: step

                    required property int index
                    required property string modelData

                    spacing: Theme.gap

                    DirectionSign { width: 324; height: 324; direction: step.modelData }
                    Title { width: 324; size: Theme.bodySize; text: step.index + 1 + ". " + Texts.get("PathFinder" + step.modelData) }
                }
            }
        }
    }
}
