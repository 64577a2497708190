import QtQuick
import Zintari

AnagramsAnswerItem {
    id: item

    AnagramsAnswerFace {
        anchors.fill: parent

        AnagramsWord { id: scramble }
    }
    TapArea { Accessible.name: scramble.text; onClicked: item.HandlebuttonClicked() }
}
