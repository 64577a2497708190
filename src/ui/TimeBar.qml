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
    // The timer sets its width at every frame: only the plain middle follows it, and the two round
    // ends keep their size until the fill gets narrower than it is high.
    Item {
        id: fill
        objectName: "Fill"
        height: parent.height

        RoundedBox {
            id: end
            width: Math.min(fill.width, fill.height)
            height: fill.height
            radius: height / 2
            color: Theme.accent
        }
        RoundedBox {
            x: fill.width - width
            visible: fill.width > fill.height
            width: end.width
            height: fill.height
            radius: end.radius
            color: end.color
        }
        Rectangle {
            x: fill.height / 2
            width: Math.max(0, fill.width - fill.height)
            height: fill.height
            color: Theme.accent
        }
    }
}
