pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// A grid of four by four for the instruction pictures.
FitGrid {
    id: grid

    property var litIds: []

    anchors.fill: parent
    columns: 4

    Repeater {
        model: 16
        TileFace { required property int index; lit: grid.litIds.includes(index) }
    }
}
