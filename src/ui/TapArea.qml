import QtQuick
import Zintari

// Makes the game piece that it lies on tappable, and darkens it while it is pressed.
Button {
    id: area

    property real radius: Theme.radius

    anchors.fill: parent
    Accessible.role: Accessible.Button
    // Collapsed, covered, locked or on a screen that was left, it is not there for a screen reader either.
    Accessible.ignored: !enabled || !visible
    Accessible.onPressAction: Press()

    RoundedBox {
        anchors.fill: parent
        visible: area.pressed
        radius: area.radius
        color: Theme.pressShade
    }
}
