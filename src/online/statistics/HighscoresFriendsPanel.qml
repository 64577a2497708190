import QtQuick
import Zintari

HighscoresFriendsItem {
    id: item

    signal friendsManagementClicked

    objectName: "HighscoresFriendsItem"
    width: Theme.contentWidth
    height: column.height + Theme.gap

    Card { anchors.fill: parent }
    Column {
        id: column
        x: Theme.gap
        width: parent.width - 2 * Theme.gap

        Title {
            objectName: "HeaderText"
            width: parent.width
            height: 180
            leftPadding: Theme.gap
            horizontalAlignment: Text.AlignLeft
            textId: "HighscoresFriends"
            size: Theme.buttonSize
            color: Theme.ink

            IconButton {
                objectName: "FriendsManagementButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.lip / 2 }
                icon: "Friends"
                Accessible.name: Texts.get("FriendsManagement")
                onClicked: item.friendsManagementClicked()
            }
        }
        Column { objectName: "ItemsPanel" }
        Item {
            objectName: "NoFriendsSeparator"
            width: parent.width
            height: 48

            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: 4
                color: Theme.cardLine
            }
        }
        Paragraph {
            objectName: "NoFriendsText"
            width: parent.width
            text: "Hier zie je straks ook je vrienden."
            color: Theme.inkSoft
        }
    }
}
