import QtQuick
import Widgets
import "../Lobby"
import "../Leaderboard"

// The settings screen: the five switches on the left; the language, the legal pages and sign-out on the right; the
// player's id and the version at the foot.
Item {
    id: root
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item backButton: back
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
            y: 24
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        Label {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            width: 800
            height: 68
            color: Theme.goldLight
            font.pixelSize: Theme.headingSize
            text: ""
        }

        PopupFrame {
            x: 60
            y: 130
            width: 620
            height: 520
            Column {
                anchors.centerIn: parent
                spacing: 8
                SettingsSwitchRow { id: sound }
                SettingsSwitchRow { id: vibration }
                SettingsSwitchRow { id: chat }
                SettingsSwitchRow { id: friend }
                SettingsSwitchRow { id: invite }
            }
        }

        PopupFrame {
            x: 720
            y: 130
            width: 554
            height: 520
            Label {
                id: languageCaption
                x: 40
                y: 0
                width: parent.width - 80
                height: 44
                color: Theme.goldLight
                font.pixelSize: Theme.captionSize
                text: ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 46
                spacing: Theme.spacing
                SectionToggle { id: firstLanguage; width: 220 }
                SectionToggle { id: secondLanguage; width: 220 }
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 142
                spacing: 8
                UiButton {
                    id: tos
                    width: 456; height: 76
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                    Rectangle { id: tosMark; width: 28; height: 28; radius: 14; x: parent.width - 34; y: -4; color: "#d9412b"; visible: false }
                }
                UiButton {
                    id: pp
                    width: 456; height: 76
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                    Rectangle { id: ppMark; width: 28; height: 28; radius: 14; x: parent.width - 34; y: -4; color: "#d9412b"; visible: false }
                }
                UiButton {
                    id: feedback
                    width: 456; height: 76
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                }
                UiButton {
                    id: logout
                    width: 456; height: 76
                    sprite: "Art/Buttons/Red.svg"
                    pressedSprite: "Art/Buttons/RedPressed.svg"
                }
            }
        }

        Label {
            id: playerId
            x: 60
            y: 672
            width: 620
            height: 40
            horizontalAlignment: Text.AlignLeft
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            text: ""
        }
        Label {
            id: version
            x: 720
            y: 672
            width: 554
            height: 40
            horizontalAlignment: Text.AlignRight
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            text: ""
        }
    }
}
