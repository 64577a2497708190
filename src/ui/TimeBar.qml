import QtQuick
import Zintari

TimeBarItem {
    objectName: "TimeBarItem"
    width: Theme.contentWidth
    height: 36

    Panel {
        anchors.fill: parent
        radius: height / 2
    }
    Rectangle {
        objectName: "Fill"
        height: parent.height
        radius: height / 2
        color: Theme.accent
    }
}
