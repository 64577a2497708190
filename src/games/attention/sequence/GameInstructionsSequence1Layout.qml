import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        SequenceItemLayout { x: 56; y: 56; scale: 1.15; number: "12" }
        SequenceItemLayout { x: 620; y: 40; wordId: "SequenceNumber7" }
        SequenceItemLayout { x: 332; y: 332; scale: 1.3; die: 3 }
        SequenceItemLayout { x: 44; y: 620; number: "5" }
        SequenceItemLayout { x: 620; y: 620; scale: 0.85; number: "28" }
    }
}
