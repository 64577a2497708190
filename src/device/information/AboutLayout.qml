pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// The page's own wording is not in the dictionary.
AboutView {
    id: view

    component Link: MenuButton {
        height: Theme.stretch(view.height, 144, 168)
    }

    TopBar {
        id: bar
        titleId: "SettingsAboutButtonText"
        onBackClicked: view.GoBack()
    }
    ScrollList {
        objectName: "CenterPanel"
        anchors { fill: parent; topMargin: bar.height }

        Picture {
            objectName: "LogoImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.stretch(view.height, 192, 360)
            height: width
            source: "Images/LogoMark"
        }
        Panel {
            objectName: "TextPanel"
            width: parent.width
            height: story.height + 2 * Theme.margin

            Paragraph {
                id: story
                objectName: "Text"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignLeft
                text: "Met TALO Zintari oefen je spelenderwijs je geheugen, rekenen, concentratie en taal.\n\n"
                    + "Oefenen kan altijd, ook als gast. Met een account doe je elke dag de dagelijkse test, "
                    + "volg je je scores en vergelijk je ze met die van je vrienden."
            }
        }
        Link {
            objectName: "WebsiteButton"
            text: "Website"
            icon: "Globe"
            iconColor: Theme.math
            onClicked: view.HandleWebsiteButtonClicked()
        }
        Link {
            objectName: "FAQButton"
            text: "Veelgestelde vragen"
            icon: "Question"
            iconColor: Theme.attention
            onClicked: view.HandleFAQButtonClicked()
        }
        Link {
            objectName: "PrivacyButton"
            textId: "PrivacyPolicy"
            icon: "Shield"
            iconColor: Theme.memory
            onClicked: view.HandlePrivacyButtonClicked()
        }
        Link {
            objectName: "TermsButton"
            textId: "Terms"
            icon: "Document"
            iconColor: Theme.language
            onClicked: view.HandleTermsButtonClicked()
        }
    }
}
