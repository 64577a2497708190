import QtQuick
import Zintari

// A wide menu entry: "IconPanel/Icon", "Text", and while it is locked "LockImage" over "TimerText".
CardButton {
    id: button

    property alias textId: caption.textId
    property alias text: caption.text
    property alias icon: icon.name
    property color iconColor: Theme.stagePanel
    // The room that the caption leaves at its right.
    property real captionMargin: unlocked ? Theme.gap : 228

    width: Theme.contentWidth
    height: 180
    Accessible.name: caption.text

    RoundedBox {
        id: iconPanel
        objectName: "IconPanel"
        x: Theme.gap
        y: Theme.gap
        width: height
        height: parent.height - 2 * Theme.gap
        radius: Theme.gap
        color: button.unlocked ? button.iconColor : Theme.inkSoft

        Icon {
            id: icon
            objectName: "Icon"
            anchors.centerIn: parent
            size: Math.round(parent.height * 0.33) * 2
        }
    }
    Label {
        id: caption
        objectName: "Text"
        anchors { left: iconPanel.right; leftMargin: 36; right: parent.right; rightMargin: button.captionMargin }
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        size: Theme.buttonSize
        bold: true
        color: Theme.ink
    }
    LockBadge {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        locked: !button.unlocked
    }
}
