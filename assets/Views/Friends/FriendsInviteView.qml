import QtQuick
import Widgets
import "../Lobby"

// Send and collect chips: the friends with what each can get or give today, the VIP grade's bonus on collected
// chips, and one button for all that is allowed.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item friendList: list
    property Item gradeIcon: grade
    property Item gradeText: gradeLabel
    property Item descriptionText: description
    property Item percentageText: percentage
    property Item sendAndCollectButton: sendAndCollect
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
            y: 24
            width: 980
            height: 650

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                width: 760
                height: 56
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize - 6
                text: ""
            }
            Row {
                x: 40
                y: 80
                spacing: 14
                Image {
                    id: grade
                    anchors.verticalCenter: parent.verticalCenter
                    source: Qt.resolvedUrl("../../Art/Hud/VipShield.svg")
                    sourceSize.height: 64
                }
                Column {
                    width: 620
                    Label {
                        id: gradeLabel
                        width: parent.width
                        height: 36
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.captionSize + 2
                        text: ""
                    }
                    Label {
                        id: description
                        width: parent.width
                        height: 34
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize - 2
                        text: ""
                    }
                }
                Label {
                    id: percentage
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    height: 60
                    color: Theme.goldLight
                    font.pixelSize: 44
                    text: ""
                }
            }
            Rectangle {
                x: 30
                y: 160
                width: parent.width - 60
                height: parent.height - 230
                radius: 24
                color: Theme.feltDark
                FriendList {
                    id: list
                    anchors.fill: parent
                    anchors.margins: 8
                }
            }
        }
        UiButton {
            id: sendAndCollect
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            width: 440
            textSize: Theme.captionSize + 6
        }
        UiButton {
            id: close
            // The frame stands close to the screen's top: the button keeps inside the screen.
            anchors.horizontalCenter: frame.right
            anchors.horizontalCenterOffset: -28
            anchors.verticalCenter: frame.top
            anchors.verticalCenterOffset: 28
            width: 96; height: 96
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
