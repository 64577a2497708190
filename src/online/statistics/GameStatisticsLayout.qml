pragma ComponentBehavior: Bound
import QtQuick
import Zintari

GameStatisticsView {
    id: view

    component PageButton: IconButton {
        width: 192
        height: parent.height
        radius: Theme.radius
        color: Theme.card
        ink: Theme.ink
    }

    TopBar { id: bar; onBackClicked: view.GoBack() }
    ScrollList {
        id: page
        objectName: "CenterPanel"
        panelName: ""
        anchors { top: bar.bottom; bottom: buttons.top; bottomMargin: Theme.gap }
        width: parent.width
        spacing: 36

        GraphPanel {
            width: parent.width
            // It takes what the list leaves of the page.
            height: Math.max(360, Math.min(1080, page.height - percentages.height - friends.height - 2 * page.spacing - Theme.margin))
            headerHeight: 84

            Title {
                objectName: "GraphHeaderText"
                x: Theme.margin
                y: Theme.gap
                textId: "RecentScores"
                size: Theme.buttonSize
                color: Theme.ink
            }
        }
        Row {
            id: percentages
            objectName: "PercentagesPanel"
            spacing: Theme.gap

            StatisticsPercentageItem { objectName: "StatisticsPercentageItemFriends"; groupTextId: "OfYourFriends" }
            StatisticsPercentageItem { objectName: "StatisticsPercentageItemAge"; groupTextId: "OfYourAge" }
        }
        HighscoresFriendsPanel { id: friends; onFriendsManagementClicked: view.HandleFriendsManagementButtonClicked() }
    }
    BottomPanel {
        id: buttons
        objectName: "ButtonPanel"

        PageButton {
            objectName: "PrevButton"
            icon: "Back"
            interactable: view.currentGameIndex > 0
            Accessible.name: "Vorige"
            onClicked: view.HandlePrevButtonClicked()
        }
        Row {
            objectName: "PageIndicator"
            anchors.centerIn: parent
            spacing: 12

            Repeater {
                model: view.pageCount

                RoundedBox {
                    required property int index
                    readonly property bool current: index === view.currentGameIndex

                    y: (36 - height) / 2
                    width: current ? 36 : 24
                    height: width
                    radius: width / 2
                    color: current ? Theme.accent : Theme.stageLine
                }
            }
        }
        PageButton {
            objectName: "NextButton"
            anchors.right: parent.right
            icon: "Next"
            interactable: view.currentGameIndex < view.pageCount - 1
            Accessible.name: "Volgende"
            onClicked: view.HandleNextButtonClicked()
        }
    }
}
