import QtQuick
import Zintari

TopBar {
    id: bar

    required property DailyTestScreen screen

    onBackClicked: screen.GoBack()

    IconButton {
        objectName: "StatisticsButton"
        icon: "Statistics"
        Accessible.name: Texts.get("SelectStatistics")
        onClicked: bar.screen.HandleStatisticsButtonClicked()
    }
}
