import QtQuick
import Zintari

MemoryAnswerItem {
    id: item

    PictureCard { objectName: "FrontSide"; anchors.fill: parent }
    MemoryCardBack { id: back; objectName: "BackSide"; anchors.fill: parent }
    TapArea {
        Accessible.name: back.number
        onClicked: item.HandleAnswerItemClicked()
    }
}
