import QtQuick
import Zintari

SelectStatisticsView {
    id: view

    TopBar { id: bar; titleId: "SelectStatistics"; onBackClicked: view.GoBack() }
    ScrollList {
        objectName: "CenterPanel"
        anchors { fill: parent; topMargin: bar.height }
    }
}
