import QtQuick
import Zintari

// Shows where the player acts: its fingertip is at its own position, the middle of its parent by default.
Item {
    x: parent.width / 2
    y: parent.height / 2
    z: 20

    Picture {
        x: -width * 104 / 256
        y: -height * 16 / 256
        width: 216
        height: 216
        source: "Images/Hand"
    }
}
