import QtQuick
import Zintari

// "Lees hier onze Privacyverklaring en de App Voorwaarden.", with its two links.
Item {
    id: panel

    signal privacyClicked
    signal termsClicked

    objectName: "TermsPanel"
    width: Theme.contentWidth
    height: 2 * Theme.tapSize - 60

    // The links are taller than their lines: the first reaches up and the second down.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Row {
            objectName: "Line1"
            Label { objectName: "Text"; textId: "TermsText1"; height: Theme.tapSize }
        }
        Row {
            objectName: "Line2"
            LinkButton { objectName: "PrivacyButton"; textId: "TermsText2"; onClicked: panel.privacyClicked() }
            Label { objectName: "Text"; textId: "TermsText3"; height: Theme.tapSize }
        }
    }
    Row {
        objectName: "Line3"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        z: -1

        Label { objectName: "Text"; textId: "TermsText4"; height: Theme.tapSize }
        LinkButton { objectName: "TermsButton"; textId: "TermsText5"; onClicked: panel.termsClicked() }
    }
}
