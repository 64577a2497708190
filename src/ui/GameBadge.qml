import QtQuick
import Zintari

// A game's icon on the colour of its category.
RoundedBox {
    id: badge

    property string gameId
    property string categoryId
    property real size: 168
    property alias iconName: icon.objectName

    width: size
    height: size
    radius: Math.round(size / 9) * 2
    color: Theme.category(categoryId)

    Icon {
        id: icon
        anchors.centerIn: parent
        name: badge.gameId ? "Game_" + badge.gameId : ""
        size: Math.round(badge.size * 0.37) * 2
    }
}
