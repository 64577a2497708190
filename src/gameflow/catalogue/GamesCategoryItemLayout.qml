import QtQuick
import Zintari

GamesCategoryItem {
    id: item
    width: Theme.contentWidth
    height: games.y + games.height + Theme.gap

    Title {
        id: header
        objectName: "HeaderText"
        height: 96
        leftPadding: 60
        size: Theme.buttonSize

        RoundedBox {
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: Theme.category(item.categoryId)
            border { color: Theme.text; width: 4 }
        }
    }
    Column {
        id: games
        objectName: "ItemsPanel"
        y: header.height
        spacing: Theme.gap
    }
}
