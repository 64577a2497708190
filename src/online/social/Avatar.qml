import QtQuick
import Zintari

// A player's picture, or in its place "Image".
AvatarImage {
    id: avatar
    objectName: "Avatar"
    width: Theme.tapSize
    height: width

    Emblem { objectName: "Image"; icon: "Profile"; visible: !avatar.hasPicture }
}
