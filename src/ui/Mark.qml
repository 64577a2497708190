import QtQuick
import Zintari

// A tick on green or a cross on red, ringed in cream so that it stands out on anything.
RoundedBox {
    id: mark

    property bool correct: true
    property real size: 96

    width: size
    height: size
    radius: size / 2
    color: correct ? Theme.right : Theme.wrong
    border { color: Theme.card; width: Math.round(size / 32) * 2 }

    Icon {
        anchors.centerIn: parent
        name: mark.correct ? "Tick" : "Cross"
        size: Math.round(mark.size * 0.29) * 2
    }
}
