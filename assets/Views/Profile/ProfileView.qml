import QtQuick
import Widgets
import "../Lobby"
import "../Leaderboard"
import "../Friends"

// One player's profile: the header with picture, name, chips, level and join date, the friend and block buttons, a
// row of tabs and the section of the chosen tab. Texts that come from players are drawn plainly.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item userNameLabel: name
    property Item userChipsLabel: chips
    property Item userLevelLabel: level
    property Item userJoinDateLabel: joinDate
    property Item profileImage: face
    property Item statisticsTab: statisticsToggle
    property Item achievementsTab: achievementsToggle
    property Item sendGiftButton: giftToggle
    property Item reportButton: reportToggle
    property Item levelTabButton: levelToggle
    property Item addFriendButton: friendButton
    property Item blockButton: block
    property Item closeButton: close
    property Item statisticsSection: statistics
    property Item levelSection: levelPage
    property Item achievementsSection: achievements
    property Item giftsSection: gifts
    property Item reportSection: report
    property Item turnClock: clock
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
            width: 1180
            height: 702

            PlayerFace {
                id: face
                x: 40
                y: 34
                width: 130
                height: 130
            }
            Column {
                x: 196
                y: 30
                width: 520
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
                        sourceSize.height: 32
                    }
                    Label {
                        id: chips
                        width: 220
                        height: 44
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("../../Art/Hud/Star.svg")
                        sourceSize.height: 32
                    }
                    Label {
                        id: level
                        width: 200
                        height: 44
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
                Label {
                    id: joinDate
                    width: parent.width
                    height: 40
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.NoWrap
                    color: Theme.textMuted
                    font.pixelSize: Theme.captionSize
                    text: ""
                }
            }
            Column {
                x: parent.width - 370
                y: 30
                spacing: 12
                UiButton {
                    id: friendButton
                    width: 300
                    height: 72
                    textSize: Theme.captionSize + 2
                }
                UiButton {
                    id: block
                    width: 300
                    height: 72
                    textSize: Theme.captionSize + 2
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 186
                spacing: 12
                SectionToggle { id: statisticsToggle; width: 260; height: 76; textSize: Theme.captionSize + 4 }
                SectionToggle { id: achievementsToggle; width: 260; height: 76; textSize: Theme.captionSize + 4 }
                SectionToggle { id: giftToggle; width: 260; height: 76; textSize: Theme.captionSize + 4 }
                SectionToggle { id: reportToggle; width: 260; height: 76; textSize: Theme.captionSize + 4 }
                SectionToggle { id: levelToggle; width: 260; height: 76; textSize: Theme.captionSize + 4 }
            }
            Rectangle {
                id: page
                x: 30
                y: 276
                width: parent.width - 60
                height: parent.height - 306
                radius: 24
                color: Theme.feltDark
                clip: true

                ProfileStatistics { id: statistics; anchors.fill: parent; visible: false }
                ProfileLevel { id: levelPage; anchors.fill: parent; visible: false }
                ProfileAchievements { id: achievements; anchors.fill: parent; visible: false }
                ProfileGifts { id: gifts; anchors.fill: parent; visible: false }
                ProfileReport { id: report; anchors.fill: parent; visible: false }
            }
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
        // During the player's own turn, what it has left, on the frame's top rim and inside the screen.
        TurnClock {
            id: clock
            anchors.horizontalCenter: frame.horizontalCenter
            y: 4
        }
    }
}
