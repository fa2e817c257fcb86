import QtQuick
import Widgets
import "../Lobby"

// An invitation to a table: the stake, the players already waiting there, join and close.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item stakeCaption: stakeTitle
    property Item stakeText: stake
    property Item slot0: s0
    property Item slot1: s1
    property Item slot2: s2
    property Item slot3: s3
    property Item joinButton: join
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
            y: 90
            width: 900
            height: 520

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: 760
                height: 60
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                text: ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                height: 50
                spacing: Theme.spacing
                Label {
                    id: stakeTitle
                    height: parent.height
                    color: Theme.textMuted
                    wrapMode: Text.NoWrap
                    text: ""
                }
                Label {
                    id: stake
                    height: parent.height
                    wrapMode: Text.NoWrap
                    text: ""
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170
                spacing: 14
                WaitingPlayerSlot { id: s0 }
                WaitingPlayerSlot { id: s1 }
                WaitingPlayerSlot { id: s2 }
                WaitingPlayerSlot { id: s3 }
            }
        }
        UiButton {
            id: join
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            width: 320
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
