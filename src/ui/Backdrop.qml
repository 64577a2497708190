import QtQuick
import Zintari

// The stage behind everything, out to the window's edges.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.stageTop }
        GradientStop { position: 1; color: Theme.stageBottom }
    }
}
