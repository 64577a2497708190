import QtQuick
import Zintari

// One step of the test: done, locked, or else the next to be played.
Item {
    id: item

    property bool completed
    property bool locked
    property alias gameId: badge.gameId
    property alias categoryId: badge.categoryId
    readonly property real lockedAlpha: 0.5
    readonly property color ink: locked ? Theme.text : Theme.ink

    width: Theme.contentWidth
    height: parent?.rowHeight ?? 0

    Card {
        anchors.fill: parent
        color: item.locked ? Theme.stagePanel : Theme.card
    }
    SelectionRing { visible: !item.completed && !item.locked }
    Label {
        id: label
        objectName: "LabelText"
        x: Theme.gap
        width: 168
        height: parent.height
        visible: !item.completed
        color: item.ink
    }
    Mark {
        objectName: "IconCompleted"
        anchors.centerIn: label
        visible: item.completed
    }
    GameBadge {
        id: badge
        anchors { left: label.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        size: Math.min(Theme.tapSize, parent.height - 36)
        iconName: ""
        opacity: item.locked ? item.lockedAlpha : 1
    }
    Item {
        objectName: "ValuePanel"
        anchors { left: badge.right; leftMargin: Theme.gap; right: lock.left }
        height: parent.height

        Title {
            objectName: "ValueText"
            anchors.fill: parent
            horizontalAlignment: Text.AlignLeft
            size: Theme.buttonSize
            color: item.ink
        }
    }
    Icon {
        id: lock
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: item.locked
        name: "Lock"
        size: 56
        opacity: item.lockedAlpha
    }
}
