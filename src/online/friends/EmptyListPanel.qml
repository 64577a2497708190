import QtQuick
import Zintari

// What stands in the place of a list of players: an emblem over the message "Text".
Panel {
    property alias icon: emblem.icon
    property alias textId: message.textId

    width: Theme.contentWidth
    height: message.y + message.height + Theme.margin

    Emblem {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 240
        color: Theme.stageTop
    }
    Paragraph {
        id: message
        objectName: "Text"
        anchors { top: emblem.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        size: Theme.buttonSize
    }
}
