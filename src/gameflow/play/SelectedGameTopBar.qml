import QtQuick
import Zintari

TopBar {
    id: bar

    required property SelectedGameView screen

    onBackClicked: screen.GoBack()

    IconButton {
        objectName: "StatisticsButton"
        icon: "Statistics"
        Accessible.name: Texts.get("SelectStatistics")
        onClicked: bar.screen.HandleStatisticsButtonClicked()
    }
    IconButton {
        objectName: "InstructionsButton"
        icon: "Question"
        Accessible.name: Texts.get("Instructions")
        onClicked: bar.screen.HandleInstructionsButtonClicked()
    }
}
