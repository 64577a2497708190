import QtQuick
import Zintari

FriendCandidateItem {
    id: row
    width: Theme.contentWidth

    // The row grows by less than a button is high, so the name's head gives way, and the button
    // comes in under the name, beside the picture.
    PlayerItemFace {
        id: face
        item: row
        headHeight: Math.round(row.collapsedHeight - 0.6 * (row.height - row.collapsedHeight))
    }
    PlayerItemButton {
        objectName: "AddAsFriendButton"
        x: 36 + Theme.tapSize + 36
        y: face.headHeight
        width: row.width - x - 36
        height: Theme.tapSize
        icon: "Plus"
        textId: "AddAsFriend"
        onClicked: row.HandleAddAsFriendButtonClicked()
    }
}
