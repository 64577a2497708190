import QtQuick
import Zintari

// "CorrectIndicator" and "IncorrectIndicator" on one spot.
Item {
    id: marks

    property real size: 264

    width: size
    height: size
    z: 10

    FeedbackIcon { correct: true; size: marks.size }
    FeedbackIcon { correct: false; size: marks.size }
}
