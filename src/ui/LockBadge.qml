import QtQuick
import Zintari

// "LockImage" of a locked button, which moves up when "TimerText" counts down under it.
Item {
    id: badge

    property bool locked
    property color color: Theme.ink

    width: 204
    height: 120

    Icon {
        objectName: "LockImage"
        anchors { centerIn: parent; verticalCenterOffset: timer.text ? -22 : 0 }
        visible: badge.locked
        name: "Lock"
        size: 68
        color: badge.color
    }
    Label {
        id: timer
        objectName: "TimerText"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: badge.locked
        size: Theme.smallSize
        bold: true
        color: badge.color
    }
}
