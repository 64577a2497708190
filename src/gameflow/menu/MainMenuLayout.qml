import QtQuick
import Zintari

MainMenuView {
    id: view

    HomeFrame {
        id: frame

        Column {
            id: menu

            readonly property int buttonHeight: Theme.stretch(frame.height, 180, 228)

            anchors.centerIn: parent
            spacing: 36

            MenuButton {
                id: dailyTest
                objectName: "DailyTestButton"
                height: menu.buttonHeight
                textId: "DailyTestButton"
                icon: "Game_DailyTest"
                color: Theme.accent
                onClicked: view.HandleDailyTestButtonClicked()
            }
            MenuButton {
                objectName: "PracticeButton"
                height: menu.buttonHeight
                textId: "Practice"
                icon: "Games"
                iconColor: Theme.memory
                color: dailyTest.unlocked ? Theme.card : Theme.accent
                onClicked: view.HandlePracticeButtonClicked()
            }
            MenuButton {
                objectName: "StatisticsButton"
                height: menu.buttonHeight
                textId: "SelectStatistics"
                icon: "Statistics"
                iconColor: Theme.math
                onClicked: view.HandleStatisticsButtonClicked()
            }
            MenuButton {
                objectName: "FriendsManagementButton"
                height: menu.buttonHeight
                textId: "FriendsManagement"
                icon: "Friends"
                iconColor: Theme.language
                onClicked: view.HandleFriendsManagementButtonClicked()
            }
        }
    }
    TopBar {
        hasBackButton: false

        IconButton {
            objectName: "SettingsButton"
            icon: "Settings"
            Accessible.name: Texts.get("Settings")
            onClicked: view.HandleSettingsButtonClicked()
        }
    }
}
