import QtQuick
import Zintari

FriendsView {
    id: view

    TopBar {
        id: bar
        onBackClicked: view.GoBack()

        IconButton {
            objectName: "AddFriendsButton"
            icon: "Plus"
            color: Theme.accent
            ink: Theme.ink
            Accessible.name: Texts.get("AddFriendsTitle")
            onClicked: view.HandleAddFriendsButtonClicked()
        }
    }
    ScrollList {
        objectName: "CenterPanel"
        anchors { fill: parent; topMargin: bar.height }
        spacing: 36

        Title { objectName: "HeaderText"; width: parent.width; textId: "FriendsTitle" }
        Column { objectName: "ItemsPanel"; spacing: Theme.gap }
        EmptyListPanel { objectName: "NoFriendsPanel"; icon: "Friends"; textId: "NoFriendsMessage" }
        Item { objectName: "InviteFacebookFriendsSeparator"; width: parent.width; height: 12 }
        TextButton {
            objectName: "InviteFacebookFriendsButton"
            icon: "Friends"
            textId: "InviteFacebookFriends"
            color: Theme.stagePanel
            ink: Theme.text
            border { color: Theme.stageLine; width: 4 }
            onClicked: view.HandleInviteFacebookFriendsButtonClicked()
        }
        TextButton {
            objectName: "NotifyFriendsButton"
            icon: "Share"
            textId: "NotifyFriends"
            color: Theme.stagePanel
            ink: Theme.text
            border { color: Theme.stageLine; width: 4 }
            onClicked: view.HandleNotifyFriendsButtonClicked()
        }
    }
}
