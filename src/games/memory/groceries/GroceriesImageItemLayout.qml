import QtQuick
import Zintari

GroceriesImageItem {
    PictureCard { objectName: "FrontSide"; anchors.fill: parent }
    GroceriesCardBack { objectName: "BackSide"; anchors.fill: parent }
}
