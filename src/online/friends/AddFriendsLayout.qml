import QtQuick
import Zintari

AddFriendsView {
    id: view

    TopBar { id: bar; onBackClicked: view.GoBack() }
    ScrollList {
        objectName: "CenterPanel"
        anchors { fill: parent; topMargin: bar.height }
        spacing: 36

        Title { objectName: "HeaderText"; width: parent.width; textId: "AddFriendsTitle" }
        InputField {
            objectName: "SearchInputField"
            height: 164
            rightPadding: 180
            placeholderId: "SearchForFriendsPlaceholder"
            EnterKey.type: Qt.EnterKeySearch
            onEditingFinished: view.HandleSearchInputClosed()

            IconButton {
                objectName: "SearchButton"
                anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 12 }
                radius: Theme.gap
                icon: "Search"
                color: Theme.accent
                ink: Theme.ink
                Accessible.name: "Zoeken"
                onClicked: view.HandleSearchButtonClicked()
            }
        }
        Column { objectName: "ItemsPanel"; spacing: Theme.gap }
        EmptyListPanel { objectName: "MessagePanel"; icon: textId === "FriendAddedMessage" ? "Tick" : "Friends" }
    }
}
