import QtQuick
import Widgets
import "../Lobby"
import "../Leaderboard"

// The settings screen: the five switches on the left; the language, the legal pages, feedback, the privacy tools,
// notifications and sign-out on the right; the player's id and the version at the foot.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item backButton: back
    property Item turnClock: clock
    property Item soundSwitch: sound.toggle
    property Item vibrationSwitch: vibration.toggle
    property Item chatSwitch: chat.toggle
    property Item friendSwitch: friend.toggle
    property Item inviteSwitch: invite.toggle
    property Item soundLabel: sound.label
    property Item vibrationLabel: vibration.label
    property Item chatLabel: chat.label
    property Item friendLabel: friend.label
    property Item inviteLabel: invite.label
    property Item languageLabel: languageCaption
    property Item language0: firstLanguage
    property Item language1: secondLanguage
    property Item tosButton: tos
    property Item ppButton: pp
    property Item feedbackButton: feedback
    property Item dataRequestButton: dataRequest
    property Item ccpaButton: ccpa
    property Item cmpButton: cmp
    property Item notificationButton: notification
    property Item deleteAccountButton: deleteAccount
    property Item tosBadge: tosMark
    property Item ppBadge: ppMark
    property Item logoutButton: logout
    property Item idLabel: playerId
    property Item versionLabel: version
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: Theme.feltDark }
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        UiButton {
            id: back
            x: 32
            y: 20
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        Label {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: 800
            height: 68
            color: Theme.goldLight
            font.pixelSize: Theme.headingSize
            text: ""
        }

        PopupFrame {
            x: 40
            y: 112
            width: 560
            height: 560
            Column {
                anchors.centerIn: parent
                spacing: 8
                SettingsSwitchRow { id: sound; width: 480 }
                SettingsSwitchRow { id: vibration; width: 480 }
                SettingsSwitchRow { id: chat; width: 480 }
                SettingsSwitchRow { id: friend; width: 480 }
                SettingsSwitchRow { id: invite; width: 480 }
            }
        }

        PopupFrame {
            x: 620
            y: 112
            width: 674
            height: 560
            Label {
                id: languageCaption
                x: 0
                y: 6
                width: parent.width
                height: 40
                color: Theme.goldLight
                font.pixelSize: Theme.captionSize + 6
                text: ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 48
                spacing: Theme.spacing
                SectionToggle { id: firstLanguage; width: 240; height: 72 }
                SectionToggle { id: secondLanguage; width: 240; height: 72 }
            }
            // The buttons flow into two columns, so that a privacy tool that is not offered leaves no hole.
            Flow {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 130
                width: 600
                spacing: 8
                UiButton {
                    id: tos
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                    Rectangle { id: tosMark; width: 26; height: 26; radius: 13; x: parent.width - 30; y: -4; color: "#d9412b"; visible: false }
                }
                UiButton {
                    id: pp
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                    Rectangle { id: ppMark; width: 26; height: 26; radius: 13; x: parent.width - 30; y: -4; color: "#d9412b"; visible: false }
                }
                UiButton {
                    id: feedback
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                }
                UiButton {
                    id: dataRequest
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                }
                UiButton {
                    id: ccpa
                    visible: false
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                }
                UiButton {
                    id: cmp
                    visible: false
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                }
                UiButton {
                    id: notification
                    visible: false
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Green.svg"
                    pressedSprite: "Art/Buttons/GreenPressed.svg"
                }
                UiButton {
                    id: deleteAccount
                    width: 296; height: 64; textSize: Theme.captionSize + 2; faceMargin: Theme.spacing * 1.5
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                }
            }
            UiButton {
                id: logout
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 400; height: 68
                sprite: "Art/Buttons/Red.svg"
                pressedSprite: "Art/Buttons/RedPressed.svg"
            }
        }

        Label {
            id: playerId
            x: 40
            y: 688
            width: 560
            height: 40
            horizontalAlignment: Text.AlignLeft
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            text: ""
        }
        Label {
            id: version
            x: 620
            y: 688
            width: 674
            height: 40
            horizontalAlignment: Text.AlignRight
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            text: ""
        }
        // Opened from the table during the player's own turn: what the turn has left.
        TurnClock {
            id: clock
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: 26
        }
    }
}
