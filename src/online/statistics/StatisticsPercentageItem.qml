import QtQuick
import Zintari

// "Beter dan 42% van je vrienden"; a negative percentage is one that is not known.
Panel {
    id: item

    property alias groupTextId: group.textId
    property int percentage: -1

    width: (Theme.contentWidth - Theme.gap) / 2
    height: 216

    Column {
        anchors.centerIn: parent

        Label { objectName: "BetterThanText"; width: item.width; textId: "BetterThan"; size: Theme.smallSize }
        Title {
            objectName: "PercentageText"
            width: item.width
            text: (item.percentage < 0 ? "??" : item.percentage) + "%"
            size: Theme.pieceSize
            color: Theme.accent
        }
        Label { id: group; objectName: "GroupText"; width: item.width; size: Theme.smallSize }
    }
}
