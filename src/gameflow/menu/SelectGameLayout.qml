import QtQuick
import Zintari

SelectGameView {
    id: view

    TopBar { id: bar; titleId: "Practice"; onBackClicked: view.GoBack() }
    ScrollList {
        objectName: "CenterPanel"
        anchors { fill: parent; topMargin: bar.height }
    }
}
