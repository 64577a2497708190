import QtQuick
import Zintari

// A card that is a button; what it shows is up to its user.
MultiTargetButton {
    id: button

    property color color: Theme.card
    property alias radius: surface.radius
    property alias border: surface.border
    property alias backgroundName: surface.objectName

    normalColor: color
    highlightedColor: Qt.darker(color, 1.05)
    pressedColor: Qt.darker(color, 1.18)
    disabledColor: Theme.muted
    Accessible.role: Accessible.Button
    Accessible.onPressAction: if (enabled && interactable) clicked()
    // Greyed or locked is seen, not heard.
    Accessible.description: !unlocked ? "Op slot" : interactable ? "" : "Niet beschikbaar"

    Card {
        id: surface
        anchors.fill: parent
        color: button.tint
        sunken: button.pressed
    }
}
