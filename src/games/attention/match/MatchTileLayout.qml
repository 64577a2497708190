import QtQuick
import Zintari

MatchTile {
    id: tile

    colorOn: Theme.attention
    colorBright: Theme.accent

    RoundedBox {
        objectName: "Image"
        anchors.fill: parent
        radius: 12
        color: tile.colorOn
        // Keeps a bright tile distinct on the cream.
        border { color: tile.colorOn; width: 6 }
    }
}
