pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// A question for the instruction pages; once `answered`, the hand is on its right scramble.
ScreenShotFrame {
    id: still

    property bool answered

    component Letters: Title {
        anchors { fill: parent; bottomMargin: Theme.lip }
        size: Theme.largePieceSize
        font.letterSpacing: 10
    }

    Card {
        width: parent.width
        height: 180
        color: Theme.language

        Letters { text: "bloem" }
    }
    Repeater {
        model: ["molob", "lembo", "ebmle", "obemm"]

        AnagramsAnswerFace {
            id: answer

            required property int index
            required property string modelData

            y: 228 + 168 * index
            z: correct ? 1 : 0
            width: 888
            height: 144
            correct: still.answered && index === 1

            Letters { text: answer.modelData; color: Theme.ink }
            PointingHand { x: parent.width - 120; visible: answer.correct }
        }
    }
}
