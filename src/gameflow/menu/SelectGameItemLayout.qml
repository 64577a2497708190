import QtQuick
import Zintari

SelectGameItem {
    id: item
    width: Theme.contentWidth
    height: 156

    GameButtonFace { button: item }
}
