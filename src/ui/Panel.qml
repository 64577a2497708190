import QtQuick
import Zintari

// A flat, slightly lighter patch of the stage that holds things together.
RoundedBox {
    radius: Theme.radius
    color: Theme.stagePanel
}
