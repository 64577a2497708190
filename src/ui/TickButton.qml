import QtQuick
import Zintari

// A menu entry that is on or off. It only shows `checked`; its screen flips it when it is clicked.
MenuButton {
    property alias checked: box.checked

    captionMargin: box.width + 2 * box.anchors.rightMargin
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    TickBox {
        id: box
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
    }
}
