import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        Item {
            anchors { fill: parent; bottomMargin: answers.height + Theme.gap }

            RoadMap {
                start: Qt.point(1, 3)
                startRotation: -90
                marks: ({
                    13: { arrow: "Straight" },
                    9: { arrow: "Right" },
                    10: { arrow: "Left", heading: 90 },
                    6: { arrow: "Right" },
                    7: { answer: "B" },
                    2: { answer: "A" },
                    15: { answer: "C" }
                })
            }
        }
        PathFinderAnswers {
            id: answers
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.tapSize
            enabled: false
            hasMarks: false
        }
        PointingHand { x: 516; y: 786; scale: 0.7 }
    }
}
