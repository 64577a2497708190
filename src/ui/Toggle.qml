import QtQuick
import Zintari

// A switch for a cream card. It only shows `checked`; its screen flips it when it is clicked.
Button {
    id: toggle

    property bool checked

    width: 156
    height: Theme.tapSize
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 88
        radius: height / 2
        color: Qt.darker(toggle.checked ? Theme.right : Theme.inkSoft, toggle.pressed ? 1.3 : 1)

        Rectangle {
            x: toggle.checked ? parent.width - width - 8 : 8
            y: 8
            width: 72
            height: 72
            radius: height / 2
            color: Theme.card

            Icon {
                anchors.centerIn: parent
                name: toggle.checked ? "Tick" : "Cross"
                size: 44
                color: toggle.checked ? Theme.right : Theme.inkSoft
            }
        }
    }
}
