import QtQuick
import Zintari

TimerItem {
    objectName: "TimerItem"
    width: 168
    height: Theme.tapSize

    Label {
        objectName: "TimerText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        size: Theme.buttonSize
        bold: true
        color: Theme.accent
    }
}
