import QtQuick
import Zintari

FriendItem {
    id: row
    width: Theme.contentWidth

    PlayerItemFace { item: row }
    PlayerItemButton {
        id: compare
        objectName: "StatisticsButton"
        x: 36
        y: row.collapsedHeight
        width: (row.width - 2 * x - Theme.gap) / 2
        height: 156
        icon: "Statistics"
        textId: "CompareStatistics"
        onClicked: row.HandleCompareStatisticsButtonClicked()
    }
    PlayerItemButton {
        objectName: "DeleteFriendButton"
        anchors { left: compare.right; leftMargin: Theme.gap; top: compare.top; bottom: compare.bottom }
        width: compare.width
        icon: "Trash"
        textId: "RemoveAsFriend"
        color: Theme.card
        ink: Theme.wrong
        border { color: Theme.inkSoft; width: 4 }
        onClicked: row.HandleDeleteFriendButtonClicked()
    }
}
