import QtQuick
import Zintari

FriendCandidateItem {
    id: row
    width: Theme.contentWidth

    // The row grows by less than a button is high, so its head gives way.
    PlayerItemFace {
        id: face
        item: row
        headHeight: Math.round(row.collapsedHeight - 0.6 * (row.height - row.collapsedHeight))
    }
    PlayerItemButton {
        objectName: "AddAsFriendButton"
        x: 36
        y: face.headHeight
        width: row.width - 2 * x
        height: Theme.tapSize
        icon: "Plus"
        textId: "AddAsFriend"
        onClicked: row.HandleAddAsFriendButtonClicked()
    }
}
