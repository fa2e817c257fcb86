import QtQuick
import Widgets
import "../Lobby"

// An incoming friend request: who asks, with their picture and chips, and the two answers.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item messageText: message
    property Item nameText: name
    property Item chipsText: chips
    property Item picture: face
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
            y: 130
            width: 780
            height: 440

            PlayerFace {
                id: face
                x: 50
                y: 50
            }
            Column {
                x: 200
                y: 52
                width: parent.width - 250
                Label {
                    id: name
                    width: parent.width
                    height: 56
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    color: Theme.goldLight
                    text: ""
                }
                Row {
                    spacing: 10
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
                        sourceSize.height: 34
                    }
                    Label {
                        id: chips
                        height: 48
                        width: 400
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
            }
            Label {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                y: 200
                width: parent.width - 100
                height: 150
                fontSizeMode: Text.Fit
                minimumPixelSize: 20
                text: ""
            }
        }
        UiButton {
            id: accept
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
