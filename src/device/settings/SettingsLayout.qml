pragma ComponentBehavior: Bound
import QtQuick
import Zintari

SettingsView {
    id: view

    readonly property int entryHeight: Theme.stretch(height, 156, 192)

    component Entry: MenuButton {
        height: view.entryHeight
    }

    FormFrame {
        id: frame
        anchors.bottomMargin: version.height + Theme.gap
        screen: view
        titleId: "Settings"
        // In the corner it would pass for the main menu's settings button.
        emblem: Emblem { icon: "Settings"; visible: frame.roomy }

        TickButton {
            objectName: "SoundToggleButton"
            height: view.entryHeight
            textId: "SettingsAudioButtonText"
            icon: checked ? "SoundOn" : "SoundOff"
            iconColor: Theme.math
            onClicked: view.HandleAudioButtonClicked()
        }
        Entry {
            objectName: "NotificationsButton"
            textId: "SettingsNotificationsButtonText"
            icon: "Bell"
            iconColor: Theme.attention
            onClicked: view.HandleNotificationsButtonClicked()
        }
        Entry {
            objectName: "ProfileButton"
            textId: "SettingsProfileButtonText"
            icon: "Profile"
            iconColor: Theme.memory
            onClicked: view.HandleProfileButtonClicked()
        }
        Entry {
            objectName: "RateAppButton"
            textId: "SettingsRateAppButtonText"
            icon: "Star"
            iconColor: Theme.language
            onClicked: view.HandleRateAppButtonClicked()
        }
        Entry {
            objectName: "AboutButton"
            textId: "SettingsAboutButtonText"
            icon: "Info"
            iconColor: Theme.math
            onClicked: view.HandleAboutButtonClicked()
        }
        Entry {
            property bool offersLogin

            objectName: "LogoutButton"
            backgroundName: "BackgroundImage"
            textId: offersLogin ? "SettingsLoginButtonText" : "SettingsLogoutButtonText"
            icon: offersLogin ? "Login" : "Logout"
            color: offersLogin ? Theme.accent : Theme.card
            onClicked: view.HandleLogoutButtonClicked()
        }
    }
    Label {
        id: version
        objectName: "VersionNumberText"
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        height: 72
        size: Theme.smallSize
        color: Theme.textSoft
    }
}
