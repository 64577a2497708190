import QtQuick
import Zintari

// A mark that the code pops up after an answer.
AnimatedFeedbackIcon {
    property alias correct: mark.correct
    property alias size: mark.size

    objectName: correct ? "CorrectIndicator" : "IncorrectIndicator"
    width: size
    height: size

    Mark {
        id: mark
        size: 264
    }
}
