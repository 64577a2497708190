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
    // Collapsed, covered, locked or on a screen that was left, it is not there for a screen reader either.
    Accessible.ignored: !enabled || !visible
    Accessible.onPressAction: Press()
    // A check box's own action as well: its screen decides what the tick shows.
    Accessible.onToggleAction: Press()
    // Greyed or locked is seen, not heard.
    Accessible.description: !unlocked ? "Op slot" : interactable ? "" : "Niet beschikbaar"

    Card {
        id: surface
        anchors.fill: parent
        color: button.tint
        sunken: button.pressed
    }
}
