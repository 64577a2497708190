import QtQuick
import Zintari

TimeBarItem {
    // For a still picture; in a game the timer sets it.
    property alias fillWidth: fill.width

    objectName: "TimeBarItem"
    width: Theme.contentWidth
    height: 36

    Panel {
        anchors.fill: parent
        radius: height / 2
    }
    Rectangle {
        id: fill
        objectName: "Fill"
        height: parent.height
        radius: height / 2
        color: Theme.accent
    }
}
