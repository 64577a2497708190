import QtQuick
import Zintari

CardBack {
    Icon { anchors.centerIn: parent; name: "Game_Groceries"; size: Math.round(parent.width / 4) * 2 }
}
