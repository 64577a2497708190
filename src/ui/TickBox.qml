import QtQuick
import Zintari

// "Checkbox" for a cream surface, with "Checkmark" in it while it is checked.
RoundedBox {
    id: box

    property bool checked

    objectName: "Checkbox"
    width: 96
    height: width
    radius: 20
    color: checked ? Theme.right : Theme.card
    border { color: checked ? Theme.right : Theme.inkSoft; width: 6 }

    Icon {
        objectName: "Checkmark"
        anchors.centerIn: parent
        visible: box.checked
        name: "Tick"
        size: 68
    }
}
