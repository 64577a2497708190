import QtQuick
import Zintari

UniqueView {
    id: view

    GameFrame {
        topBarItems: TimerLabel {}
        onPauseClicked: view.HandlePauseButtonClicked()

        FitGrid { objectName: "ImagesPanel"; anchors.fill: parent; columns: 5 }
        FeedbackMarks { anchors.centerIn: parent }
    }
}
