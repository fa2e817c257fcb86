import QtQuick
import Widgets

// The room selection card: the room at hand between two arrows, its stakes or the reason it is locked, and the way
// on below the panel.
Item {
    id: card
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item headerLabel: header
    property Item roomNameLabel: roomName
    property Item playerCountLabel: playerCount
    property Item roomContent: joinable
    property Item minChipsCaption: minChipsCaptionText
    property Item minChipsLabel: minChips
    property Item stakesCaption: stakesCaptionText
    property Item stakesLabel: stakes
    property Item minLevelRow: levelRow
    property Item minLevelCaption: minLevelCaptionText
    property Item minLevelLabel: minLevel
    property Item warningContent: locked
    property Item warningTitleLabel: warningTitle
    property Item warningDescriptionLabel: warningDescription
    property Item reasonIcon: icon
    property Item previousButton: previous
    property Item nextButton: next
    property Item acceptButton: accept
    property Item storeButton: store
    property Item findOpponentButton: findOpponent
    property Item closeButton: close
    // Aliases of the rows' labels, as the view's fields.
    property Item stakesCaptionText: stakesRow.caption
    property Item stakes: stakesRow.value
    property Item minChipsCaptionText: chipsRow.caption
    property Item minChips: chipsRow.value
    property Item minLevelCaptionText: levelRow.caption
    property Item minLevel: levelRow.value
    width: 1334
    height: 750

    Backdrop {}

    FittedStage {
        id: stage
        topInset: 0
        height: 750

        PopupFrame {
            id: frame
            // The middle mode card's countdown ticks behind the face.
            covering: true
            anchors.horizontalCenter: parent.horizontalCenter
            // Without its level row a room's rows keep their place and the panel ends nearer below them.
            readonly property real spare: joinable.visible && !levelRow.visible ? Theme.spacing * 2 : 0
            y: 70
            width: 860
            height: 520 - spare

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
                height: 64
                font.pixelSize: Theme.headingSize + 6
                style: Text.Raised; styleColor: "#66000000"
                text: ""
            }
            Label {
                id: playerCount
                anchors.top: roomName.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 36
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
                text: ""
            }
            Rectangle {
                id: rule
                anchors.top: playerCount.bottom
                anchors.topMargin: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.8
                height: 3
                radius: 1.5
                color: Theme.gold
                opacity: 0.6
            }

            Item {
                id: body
                anchors.top: rule.bottom
                anchors.topMargin: Theme.spacing * 1.5
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacing * 4

                Column {
                    id: joinable
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: (parent.height + frame.spare - height) / 2
                    width: parent.width * 0.8
                    spacing: Theme.spacing

                    component InfoRow: Pill {
                        property alias caption: captionLabel
                        property alias value: valueLabel
                        width: parent ? parent.width : 0
                        height: 72
                        radius: 36
                        color: "#33000000"
                        borderColor: "#55f8dc85"
                        borderWidth: 2
                        Label {
                            id: captionLabel
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.spacing * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.45
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.textMuted
                            font.pixelSize: Theme.captionSize + 2
                            wrapMode: Text.NoWrap
                            text: ""
                        }
                        Label {
                            id: valueLabel
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.spacing * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.55 - Theme.spacing * 4
                            horizontalAlignment: Text.AlignRight
                            color: Theme.goldLight
                            wrapMode: Text.NoWrap
                            text: ""
                        }
                    }

                    InfoRow { id: stakesRow }
                    InfoRow { id: chipsRow }
                    InfoRow { id: levelRow }
                }

                Row {
                    id: locked
                    visible: false
                    anchors.centerIn: parent
                    width: parent.width * 0.9
                    spacing: Theme.spacing * 2
                    Image {
                        id: icon
                        property string sprite: "Art/Lobby/LevelLock.svg"
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("../../" + sprite)
                        sourceSize.width: 150
                        sourceSize.height: 150
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: locked.width - icon.width - locked.spacing
                        spacing: Theme.spacing / 2
                        Label {
                            id: warningTitle
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.goldLight
                            font.pixelSize: Theme.headingSize - 8
                            text: ""
                        }
                        Label {
                            id: warningDescription
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideNone
                            text: ""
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

        Row {
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            spacing: Theme.spacing * 2
            UiButton { id: accept; width: 320; height: 110 }
            UiButton { id: store; width: 320; height: 110 }
            UiButton { id: findOpponent; width: 360; height: 110 }
        }
    }
}
