import QtQuick
import Zintari

// A button with the caption "Text", and before it the optional "Icon". Amber unless it is `secondary`.
CardButton {
    id: button

    property alias textId: caption.textId
    property alias text: caption.text
    property alias textSize: caption.size
    property alias icon: icon.name
    property bool secondary
    property color ink: Theme.ink

    width: Theme.contentWidth
    height: Theme.buttonHeight
    color: secondary ? Theme.card : Theme.accent
    Accessible.name: caption.text

    Icon {
        id: icon
        objectName: "Icon"
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        color: button.ink
    }
    Label {
        id: caption
        objectName: "Text"
        anchors {
            fill: parent
            leftMargin: button.icon ? 120 : Theme.gap
            // A wide button keeps its caption in the middle; a narrow one needs the room.
            rightMargin: button.icon && button.width > 800 ? 120 : Theme.gap
        }
        size: Theme.buttonSize
        bold: true
        color: button.ink
    }
}
