import QtQuick
import Zintari

// The emblem over the product's name, drawn to whatever height it is given.
LogoItem {
    objectName: "LogoItem"
    width: height
    height: 600

    component Lettering: Item {
        id: lettering

        property alias text: word.text
        property alias size: word.size
        property alias color: word.color
        property real letterSpacing: 0
        property color shine: Theme.text

        anchors.horizontalCenter: parent.horizontalCenter
        width: word.implicitWidth
        height: word.implicitHeight

        Label {
            id: word
            bold: true
            font.letterSpacing: lettering.letterSpacing
        }
        // A window on a brighter copy of the word.
        Item {
            id: band
            objectName: "ShineImage"
            x: -width
            width: 60
            height: parent.height
            clip: true

            Label {
                x: -band.x
                text: word.text
                font: word.font
                color: lettering.shine
            }
        }
    }

    AspectRatioFitter {
        width: 600
        height: 600

        Picture {
            objectName: "ImageGlow"
            anchors.centerIn: emblem
            width: 540
            height: 540
            source: "Images/Glow"
            opacity: 0
        }
        Picture {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            width: 324
            height: 324
            source: "Images/LogoMark"
        }
        Lettering {
            objectName: "ImageForeground2"
            y: 336
            text: "TALO"
            size: Theme.pieceSize
            letterSpacing: 18
            color: Theme.text
            shine: Theme.accent
        }
        Lettering {
            objectName: "ImageForeground3"
            y: 396
            text: "Zintari"
            size: Theme.hugeSize
            color: Theme.accent
        }
    }
}
