import QtQuick
import Zintari

// Marks the piece that it lies on as chosen.
RoundedBox {
    anchors { fill: parent; margins: -6; bottomMargin: -6 - Theme.lip }
    radius: Theme.radius + 6
    color: Theme.clear
    border { color: Theme.accent; width: 14 }
}
