import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        GroceryCounterShop {
            width: parent.width
            height: 528
            zoom: 0.84

            GroceryCart {}
            Title {
                anchors { centerIn: parent; verticalCenterOffset: 44 }
                text: "?"
                size: Theme.hugeSize
                color: Theme.ink
            }
        }
        FitGrid {
            anchors { fill: parent; topMargin: 564 }
            columns: 4
            cellAspect: 1.36

            Repeater {
                model: 8

                GroceryCounterAnswer {
                    z: selected ? 1 : 0
                    selected: index === 3

                    PointingHand { x: 156; y: 96; visible: parent.selected }
                }
            }
        }
    }
}
