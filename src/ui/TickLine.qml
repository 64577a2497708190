import QtQuick
import Zintari

// A box with the caption "Text" beside it, which a tap on either ticks or clears.
Button {
    id: line

    property alias checked: box.checked
    property alias text: caption.text
    property alias ink: caption.color

    width: caption.x + caption.implicitWidth
    height: Theme.tapSize
    opacity: pressed ? 0.7 : 1
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked
    onClicked: checked = !checked

    TickBox {
        id: box
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: caption
        objectName: "Text"
        x: box.width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
}
