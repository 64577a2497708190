import QtQuick
import Zintari

DailyTestEndView {
    id: view

    DailyTestTopBar { id: bar; screen: view }
    Column {
        id: center
        objectName: "CenterPanel"
        anchors { top: bar.bottom; bottom: buttons.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.stretch(view.height, 24, 36)

        Title {
            id: header
            objectName: "HeaderText"
            width: parent.width
            height: Theme.stretch(view.height, 84, 156)
            wrapMode: Text.NoWrap
        }
        ValueRow {
            id: total
            objectName: "DailyTestEndItem_Score"
            labelId: "Total"
            height: Theme.stretch(view.height, 132, 216)
            valueSize: Theme.largePieceSize
        }
        ValueRow {
            id: level
            objectName: "DailyTestEndItem_Level"
            labelId: "Level"
            height: Theme.stretch(view.height, 108, 156)
        }
        GraphPanel {
            width: parent.width
            height: center.height - header.height - total.height - level.height - feedback.height - 4 * center.spacing
        }
        Label {
            id: feedback
            objectName: "FeedbackText"
            width: parent.width
            topPadding: Theme.stretch(view.height, 12, 48)
            bottomPadding: topPadding
            lineHeight: 1.1
        }
    }
    BottomPanel {
        id: buttons

        TextButton { objectName: "MainMenuButton"; textId: "Menu"; onClicked: view.HandleMainMenuButtonClicked() }
    }
}
