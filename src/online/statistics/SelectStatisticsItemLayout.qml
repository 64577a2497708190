import QtQuick
import Zintari

GameButton {
    id: item
    width: Theme.contentWidth
    height: 156

    GameButtonFace { button: item; iconName: "Icon"; trailingIcon: "Statistics" }
}
