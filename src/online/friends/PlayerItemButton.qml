import QtQuick
import Zintari

// A button of an opened PlayerItem, whose icon and "Text" come in together as "TextHolder".
CardButton {
    id: button

    property alias textId: caption.textId
    property alias icon: icon.name
    property color ink: Theme.ink

    color: Theme.accent
    Accessible.name: caption.text

    Item {
        objectName: "TextHolder"
        anchors.fill: parent

        Icon {
            id: icon
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            color: caption.color
        }
        Label {
            id: caption
            objectName: "Text"
            anchors { fill: parent; leftMargin: 120; rightMargin: button.width > 800 ? 120 : Theme.gap }
            bold: true
            color: button.interactable ? button.ink : Theme.inkSoft
        }
    }
}
