import QtQuick
import Zintari

// Plain text, centred. Given a width it wraps, and it shrinks where a word or the whole would not fit.
Text {
    // A text of the dictionary, for a label that the code does not fill.
    property string textId
    property int size: Theme.bodySize
    property bool bold

    text: Texts.get(textId)
    textFormat: Text.PlainText
    color: Theme.text
    font {
        family: Theme.fontFamily
        pixelSize: size
        bold: bold
        hintingPreference: Font.PreferNoHinting
        // No ligatures: in the word games every letter counts, and they are harder to read anyway.
        preferShaping: false
    }
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.smallSize
    wrapMode: Text.WordWrap
    // Without a limit, a label that has no height of its own would shrink rather than wrap.
    maximumLineCount: 99
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
