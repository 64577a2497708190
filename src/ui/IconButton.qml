import QtQuick
import Zintari

// A round button with only its "Icon". Give it an `Accessible.name`.
CardButton {
    id: button

    property alias icon: icon.name
    property alias ink: icon.color

    width: Theme.tapSize
    height: width
    radius: height / 2
    color: Theme.stagePanel
    disabledColor: color
    opacity: interactable ? 1 : 0.35

    Icon {
        id: icon
        objectName: "Icon"
        anchors.centerIn: parent
        size: Math.round(button.height * 0.27) * 2
    }
}
