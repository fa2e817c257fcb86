import QtQuick
import Widgets

// The table filter popup: the room's bet ranges in a drop-down list and, in the Plus room, the table size, with the
// confirm button below the panel.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item headerLabel: header
    property Item roomNameLabel: roomName
    property Item playerCountLabel: playerCount
    property Item minStakeLabel: minStake
    property Item stakesCaption: stakesCaptionText
    property Item rangeButton: rangeOpen
    property Item rangeText: rangeChosen
    property Item rangeHolder: rangeList
    property Item rangeRows: rangeColumn
    property Component rangeRow: UiButton {
        id: rangeRowButton
        property bool selected: false
        width: 420
        height: 72
        // The range chosen now: a bright gold ring and a tick, whatever the row's colour
        Rectangle {
            visible: rangeRowButton.selected
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            color: "transparent"
            border.color: Theme.goldLight
            border.width: 5
        }
        Text {
            visible: rangeRowButton.selected
            anchors.right: parent.right
            anchors.rightMargin: 22
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2713"
            color: Theme.goldLight
            font.pixelSize: 34
            font.weight: Font.Black
        }
    }
    property Item minLevelRow: levelRow
    property Item minLevelCaption: levelCaptionText
    property Item minLevelLabel: levelValue
    property Item seatRow: seats
    property Item seatCaption: seatCaptionText
    property Item confirmButton: confirm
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
            y: 80
            width: 860
            height: 500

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
                    id: rangeRowFrame
                    width: parent.width
                    height: 84
                    radius: 42
                    color: "#33000000"
                    border.color: "#55f8dc85"
                    border.width: 2
                    Label {
                        id: stakesCaptionText
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacing * 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.3
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize + 2
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    UiButton {
                        id: rangeOpen
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing / 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.62
                        height: 72
                        sprite: "Art/Buttons/Gray.svg"
                        pressedSprite: "Art/Buttons/GrayPressed.svg"
                        Label {
                            id: rangeChosen
                            anchors.fill: parent
                            anchors.leftMargin: Theme.spacing * 1.5
                            anchors.rightMargin: 56
                            anchors.bottomMargin: 8
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 18
                            text: ""
                        }
                        Image {
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -4
                            source: Qt.resolvedUrl("../../Art/Lobby/ArrowRight.svg")
                            sourceSize.width: 32
                            sourceSize.height: 32
                            rotation: 90
                        }
                    }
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
            id: confirm
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            width: 320; height: 110
        }

        // The open list of ranges, over the rows below the closed control and over the confirm button.
        Rectangle {
            id: rangeList
            visible: false
            // Read again whenever the list opens, under the row of the closed control.
            x: visible ? rangeRowFrame.mapToItem(stage, rangeRowFrame.width - width - Theme.spacing / 2, 0).x : 0
            y: visible ? rangeRowFrame.mapToItem(stage, 0, rangeRowFrame.height).y : 0
            width: rangeColumn.width + Theme.spacing
            height: rangeColumn.height + Theme.spacing
            radius: 24
            color: Theme.panelBottom
            border.color: Theme.gold
            border.width: 3
            Column {
                id: rangeColumn
                x: Theme.spacing / 2
                y: Theme.spacing / 2
                spacing: 4
            }
        }
    }
}
