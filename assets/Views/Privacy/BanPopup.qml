import QtQuick
import Widgets
import "../Lobby"

// The notice of a ban: a title, the reason and how long it lasts, the data-request button for an account ban and a
// close button for the bans that leave the game usable.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item messageLabel: message
    property Item dataRequestButton: dataRequest
    property Item closeButton: close
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 820
            height: 450

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 28
                width: 700
                height: 60
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Label {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                y: 96
                width: 700
                height: 150
                text: ""
            }
            UiButton {
                id: dataRequest
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 36
                width: 380
                sprite: "Art/Buttons/Gray.svg"
                pressedSprite: "Art/Buttons/GrayPressed.svg"
            }
        }
        UiButton {
            id: close
            anchors.horizontalCenter: frame.right
            anchors.horizontalCenterOffset: -20
            anchors.verticalCenter: frame.top
            anchors.verticalCenterOffset: 20
            width: 96; height: 96
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
