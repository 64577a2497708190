import QtQuick
import Zintari

TileItem {
    id: item

    TileFace { objectName: "FrontSide"; anchors.fill: parent; lit: true }
    TileFace { objectName: "BackSide"; anchors.fill: parent }
    TapArea {
        radius: Theme.gap
        Accessible.name: item.number
        onClicked: item.HandleClicked()
    }
}
