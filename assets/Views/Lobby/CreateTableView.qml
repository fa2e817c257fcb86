import QtQuick
import Widgets

// The table creation popup: the room between two arrows, the stake as a number and a slider, the seat count in the
// Plus room, and the create button below the panel.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item headerLabel: header
    property Item roomNameLabel: roomName
    property Item playerCountLabel: playerCount
    property Item stakeCaption: stakeCaptionText
    property Item stakeField: stakeInput
    property Item stakeSlider: slider
    property Item minStakeLabel: minStake
    property Item minLevelRow: levelRow
    property Item minLevelCaption: levelCaptionText
    property Item minLevelLabel: levelValue
    property Item seatRow: seats
    property Item seatCaption: seatCaptionText
    property Item previousButton: previous
    property Item nextButton: next
    property Item createButton: create
    property Item closeButton: close
    width: 1334
    height: 750

    Backdrop {}

    FittedStage {
        id: stage
        topInset: 0
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 860
            height: 560

            Label {
                id: header
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 40
                color: Theme.goldLight
                font.pixelSize: Theme.captionSize
                text: ""
            }
            Label {
                id: roomName
                anchors.top: header.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 60
                font.pixelSize: Theme.headingSize + 4
                style: Text.Raised; styleColor: "#66000000"
                text: ""
            }
            Label {
                id: playerCount
                anchors.top: roomName.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 34
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
                text: ""
            }

            Column {
                id: rows
                anchors.top: playerCount.bottom
                anchors.topMargin: Theme.spacing * 1.5
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.8
                spacing: Theme.spacing

                Rectangle {
                    width: parent.width
                    height: 76
                    radius: 38
                    color: "#33000000"
                    border.color: "#55f8dc85"
                    border.width: 2
                    Label {
                        id: stakeCaptionText
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacing * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.35
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize + 2
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.55
                        height: 56
                        radius: 28
                        color: Theme.ivory
                        border.color: Theme.gold
                        border.width: 3
                        TextInput {
                            id: stakeInput
                            anchors.fill: parent
                            anchors.leftMargin: Theme.spacing * 1.5
                            anchors.rightMargin: Theme.spacing * 1.5
                            verticalAlignment: TextInput.AlignVCenter
                            horizontalAlignment: TextInput.AlignRight
                            color: Theme.textDark
                            font.family: Theme.fontFamily
                            font.weight: Theme.fontWeight
                            font.pixelSize: Theme.bodySize
                            inputMethodHints: Qt.ImhDigitsOnly
                            clip: true
                            selectByMouse: true
                        }
                    }
                }
                StakeSlider {
                    id: slider
                    width: parent.width
                }
                Label {
                    id: minStake
                    width: parent.width
                    height: 36
                    color: Theme.goldLight
                    font.pixelSize: Theme.captionSize
                    wrapMode: Text.NoWrap
                    text: ""
                }
                Rectangle {
                    id: levelRow
                    width: parent.width
                    height: 64
                    radius: 32
                    color: "#33000000"
                    border.color: "#55f8dc85"
                    border.width: 2
                    Label {
                        id: levelCaptionText
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacing * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.6
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize + 2
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Label {
                        id: levelValue
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing * 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.goldLight
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
                Rectangle {
                    id: seats
                    property Item seatLabel: seatValue
                    property Item seatLeft: seatMinus
                    property Item seatRight: seatPlus
                    width: parent.width
                    height: 76
                    radius: 38
                    color: "#33000000"
                    border.color: "#55f8dc85"
                    border.width: 2
                    Label {
                        id: seatCaptionText
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacing * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.35
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize + 2
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing / 2
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacing / 2
                        UiButton {
                            id: seatMinus
                            width: 64; height: 64
                            sprite: "Art/Lobby/RoundGold.svg"
                            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
                            disabledSprite: "Art/Lobby/RoundGray.svg"
                            icon: "Art/Lobby/ArrowLeft.svg"
                        }
                        Label {
                            id: seatValue
                            width: 200
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.goldLight
                            wrapMode: Text.NoWrap
                            text: ""
                        }
                        UiButton {
                            id: seatPlus
                            width: 64; height: 64
                            sprite: "Art/Lobby/RoundGold.svg"
                            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
                            disabledSprite: "Art/Lobby/RoundGray.svg"
                            icon: "Art/Lobby/ArrowRight.svg"
                        }
                    }
                }
            }
        }

        UiButton {
            id: previous
            anchors.right: frame.left
            anchors.rightMargin: Theme.spacing * 2
            anchors.verticalCenter: frame.verticalCenter
            width: 120; height: 120
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            disabledSprite: "Art/Lobby/RoundGray.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        UiButton {
            id: next
            anchors.left: frame.right
            anchors.leftMargin: Theme.spacing * 2
            anchors.verticalCenter: frame.verticalCenter
            width: 120; height: 120
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            disabledSprite: "Art/Lobby/RoundGray.svg"
            icon: "Art/Lobby/ArrowRight.svg"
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
        UiButton {
            id: create
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            width: 300; height: 110
        }
    }
}
