import QtQuick
import Zintari

// The game as its instructions show it; with `pressing` a hand sends the front symbol to the left.
ScreenShotFrame {
    id: still

    property bool pressing

    component Tray: Panel {
        id: tray

        property string iconId

        y: 408
        width: 240
        height: 248

        SortingCard { x: 24; y: 24; width: 192; height: 192; iconId: tray.iconId }
    }
    component Queued: SortingCard { x: (parent.width - width) / 2; height: width }

    Tray { iconId: "4_1" }
    Tray { x: parent.width - width; iconId: "1_1" }
    Queued { y: 0; width: 132; iconId: "1_1" }
    Queued { y: 84; width: 168; iconId: "4_1" }
    Queued { y: 204; width: 210; iconId: "1_1" }
    Queued {
        y: 372
        width: 264
        iconId: "4_1"

        SelectionRing { anchors { margins: -14; bottomMargin: -14 - Theme.lip } }
    }
    Item {
        y: 708
        width: parent.width
        height: 172

        SortingButton {
            toLeft: true

            PointingHand { x: 324; y: 24; visible: still.pressing }
        }
        SortingButton { z: -1 }
    }
}
