import QtQuick
import Widgets
import "../Lobby"

// The request to allow notifications: a bell, a title with the player's name, why, allow and close.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item descriptionText: description
    property Item acceptButton: accept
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
            y: 110
            width: 820
            height: 480

            // A bell: its cup, its rim and its clapper, with a gold badge.
            Item {
                id: bell
                anchors.horizontalCenter: parent.horizontalCenter
                y: 28
                width: 130
                height: 130
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    width: 84
                    height: 92
                    radius: 42
                    color: Theme.gold
                    border.color: Theme.goldDark
                    border.width: 4
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 88
                    width: 116
                    height: 20
                    radius: 10
                    color: Theme.goldLight
                    border.color: Theme.goldDark
                    border.width: 3
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 106
                    width: 26
                    height: 20
                    radius: 10
                    color: Theme.goldDark
                }
                Rectangle {
                    x: 92
                    y: 6
                    width: 36
                    height: 36
                    radius: 18
                    color: "#d9453a"
                    border.color: Theme.ivory
                    border.width: 3
                }
            }
            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170
                width: 740
                height: 64
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize - 6
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
                text: ""
            }
            Label {
                id: description
                anchors.horizontalCenter: parent.horizontalCenter
                y: 244
                width: 720
                // Clear of the accept button, which sits on the frame's lower edge.
                height: 140
                fontSizeMode: Text.Fit
                minimumPixelSize: 20
                text: ""
            }
        }
        UiButton {
            id: accept
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            width: 340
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
