pragma Singleton
import QtQuick

// Every colour, size of type and common measure. Layouts use these names and no literals of their own.
QtObject {
    // The stage, and what stands directly on it
    readonly property color stageTop: "#14395C"
    readonly property color stageBottom: "#0B2540"
    readonly property color stagePanel: "#1F4A73"
    readonly property color stageLine: "#7FA3C4"
    readonly property color text: "#FFFFFF"
    readonly property color textSoft: "#C9DAEA"
    readonly property color scrim: "#B8061526"
    readonly property color clear: "transparent"

    // Cards, fields and popups
    readonly property color card: "#FFFAF0"
    readonly property color cardShade: "#F1E8D6"
    readonly property color cardLine: "#D9CDB4"
    readonly property color ink: "#14263A"
    readonly property color inkSoft: "#556273"
    readonly property color timeInk: "#425C98"
    readonly property color pressShade: "#3314263A"

    // The one button that says what to do next, and buttons that are closed
    readonly property color accent: "#FFB938"
    readonly property color muted: "#B9C6D3"

    // On cream, or under white; always with a tick or a cross
    readonly property color right: "#1B7A43"
    readonly property color wrong: "#B91A00"

    // Under white
    readonly property color memory: "#6B4FBB"
    readonly property color math: "#0F7080"
    readonly property color attention: "#B4500F"
    readonly property color language: "#B0306A"

    function category(id: string): color {
        return { Memory: memory, Math: math, Attention: attention, Language: language }[id] ?? stagePanel
    }

    readonly property string fontFamily: "Lato"
    readonly property int smallSize: 40
    readonly property int bodySize: 48
    readonly property int buttonSize: 56
    readonly property int titleSize: 68
    readonly property int pieceSize: 72
    readonly property int largePieceSize: 108
    readonly property int hugeSize: 168
    readonly property int giantSize: 300

    readonly property size widestCanvas: Qt.size(1080, 1440)
    readonly property size narrowestCanvas: Qt.size(1080, 2340)
    readonly property int margin: 48
    readonly property int contentWidth: 984
    readonly property int gap: 24
    readonly property int radius: 32
    readonly property int tapSize: 132
    readonly property int buttonHeight: 144
    readonly property int topBarHeight: 180
    // The darker edge under a card or button.
    readonly property int lip: 8

    // What a screen of this height has to spare: from 0 on a tablet to 1 on a tall phone.
    function roominess(height: real): real {
        return Math.max(0, (height - widestCanvas.height) / (narrowestCanvas.height - widestCanvas.height))
    }

    // A measure that grows with that room, in even units so that edges fall on whole pixels.
    function stretch(height: real, onTablet: real, onTallPhone: real): int {
        return 2 * Math.round((onTablet + (onTallPhone - onTablet) * roominess(height)) / 2)
    }
}
