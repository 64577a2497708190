import QtQuick
import Zintari

FriendStatisticsView {
    id: view

    component Profile: Item {
        width: (Theme.contentWidth - Theme.gap) / 2
        height: 264

        Avatar { anchors.horizontalCenter: parent.horizontalCenter; width: 168 }
        Title {
            objectName: "NameText"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 84
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            size: Theme.buttonSize
        }
    }

    TopBar { id: bar; titleId: "FriendStatisticsTitle"; onBackClicked: view.GoBack() }
    ScrollList {
        objectName: "CenterPanel"
        anchors { fill: parent; topMargin: bar.height }

        Row {
            objectName: "UsersPanel"
            spacing: Theme.gap

            Profile { objectName: "PlayerProfilePanel" }
            Profile { objectName: "FriendProfilePanel" }
        }
        Column { objectName: "ItemsPanel"; spacing: Theme.gap }
    }
}
