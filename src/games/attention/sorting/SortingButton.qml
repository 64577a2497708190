import QtQuick
import Zintari

// Sends the symbol at the front of the queue to one side.
IconButton {
    property bool toLeft

    objectName: toLeft ? "LeftButton" : "RightButton"
    width: (parent.width - Theme.gap) / 2
    height: parent.height
    x: toLeft ? 0 : parent.width - width
    radius: Theme.radius
    icon: toLeft ? "Back" : "Next"
    color: Theme.accent
    ink: Theme.ink
    Accessible.name: toLeft ? "Links" : "Rechts"
}
