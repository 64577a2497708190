import QtQuick
import Zintari

UniqueAnswerItem {
    id: item

    PictureCard { objectName: "FrontSide"; anchors.fill: parent; panelName: "" }
    CardBack { objectName: "BackSide"; anchors.fill: parent; color: Theme.attention }
    TapArea {
        Accessible.name: "Kaart"
        onClicked: item.HandleAnswerItemClicked()
    }
}
