import QtQuick
import Widgets

// The invitation to the running race: its crown, a few words and the play button, on a popup over the main screen.
Item {
    id: announcement
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item messageText: message
    property Item playNowButton: play
    property Item closeButton: close
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }
    PopupFrame {
        anchors.centerIn: parent
        width: 820
        height: 520
        Image {
            id: crown
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            source: "../../Art/Vedozo/Crown.svg"
            sourceSize.height: 120
        }
        Label {
            id: title
            anchors.top: crown.bottom
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 80
            font.pixelSize: Theme.headingSize
            color: Theme.goldLight
        }
        Label {
            id: message
            anchors.top: title.bottom
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 80
        }
        UiButton {
            id: play
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 340
        }
        UiButton {
            id: close
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.spacing * 2
            anchors.topMargin: -Theme.spacing * 2
            width: Theme.touchTarget + 24
            height: Theme.touchTarget + 24
            sprite: "Art/Buttons/Red.svg"
            pressedSprite: "Art/Buttons/RedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
