import QtQuick
import Zintari

// Each score stands under its player's picture.
Card {
    id: item

    property string gameId
    property string categoryId

    component ScoreText: Title {
        y: 84
        width: (Theme.contentWidth - Theme.gap) / 2
        height: 96
        color: Theme.ink
    }
    component Star: RoundedBox {
        y: 96
        width: 72
        height: 72
        radius: 36
        color: Theme.accent

        Icon { anchors.centerIn: parent; name: "Star"; size: 52; color: Theme.ink }
    }

    width: Theme.contentWidth
    height: 192

    Label {
        objectName: "GameNameText"
        y: 12
        width: parent.width
        height: 72
        bold: true
        color: Theme.category(item.categoryId)
    }
    Star { objectName: "StarPlayer"; x: 36 }
    ScoreText { objectName: "PlayerScoreText" }
    GameBadge {
        objectName: "SeparationCharacter"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        size: 84
        gameId: item.gameId
        categoryId: item.categoryId
    }
    ScoreText { objectName: "FriendScoreText"; anchors.right: parent.right }
    Star { objectName: "StarFriend"; anchors { right: parent.right; rightMargin: 36 } }
}
