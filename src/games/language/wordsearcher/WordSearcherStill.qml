pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// A word in a grid for the instruction pages, with the cells of `chain` selected.
ScreenShotFrame {
    id: still

    property var chain: []
    property int pointedAt: -1

    Card {
        width: parent.width
        height: 132
        color: Theme.language

        Title { anchors.centerIn: parent; text: "BLOEM"; size: Theme.largePieceSize; font.letterSpacing: 4 }
    }
    Repeater {
        model: "KLOSDBNAETRUGMVHIZPW".split("")

        WordSearcherTileFace {
            id: tile

            required property int index
            required property string modelData
            readonly property int step: still.chain.indexOf(index)
            readonly property int previous: step > 0 ? still.chain[step - 1] : index
            readonly property int across: previous % 5 - index % 5
            readonly property int down: Math.floor(previous / 5) - Math.floor(index / 5)

            x: 180 * (index % 5)
            y: 180 + 180 * Math.floor(index / 5)
            // A tile's bar lies under the tile before it.
            z: index === still.pointedAt ? 2 : -step
            width: 168
            height: 168
            text: modelData
            selected: step >= 0

            WordSearcherBar {
                z: -1
                height: Math.hypot(tile.across, tile.down) * tile.width
                rotation: Math.atan2(tile.across, -tile.down) * 180 / Math.PI
            }
            PointingHand { x: 132; y: 120; visible: tile.index === still.pointedAt }
        }
    }
}
