import QtQuick
import Zintari

WordSearcherLetterItem {
    id: tile

    Accessible.role: Accessible.Button
    Accessible.name: face.text
    Accessible.onPressAction: Press()

    WordSearcherTileFace { id: face; anchors.fill: parent; selected: tile.selected; pressed: tile.pressed }
}
