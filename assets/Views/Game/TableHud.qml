import QtQuick
import Widgets

// The table's HUD over the board: the menu button with its slide-out panel at the top left, and at the top right
// the safe of the table (reward, hands played toward it, what it still needs) beside the stake.
Item {
    id: hud
    property bool fillsCanvas: true
    property bool menuOpen: false
    property bool chatShown: false
    // Where the menu panel stands; it slides between its closed and open places
    property real menuX: -360
    property bool safeShown: false
    property bool progressShown: false
    property bool fullShown: false
    property real progress: 0
    property real safePulse: 1

    property Item menuButton: tableMenu.menuButton
    property Item outsideArea: tableMenu.outsideArea
    property Item menuPanel: tableMenu.menuPanel
    property Item leaveButton: tableMenu.leaveButton
    property Item feedbackButton: tableMenu.feedbackButton
    property Item settingsButton: tableMenu.settingsButton
    property Item buyButton: tableMenu.buyButton
    property Item turnClock: tableMenu.turnClock
    property Item closeButton: tableMenu.closeButton
    property Item chatButton: chat
    property Item fillTableButton: fill
    property Item stakeCaption: stakeTitle
    property Item stakeLabel: stake
    property Item safeCaption: safeTitle
    property Item rewardLabel: reward
    property Item progressLabel: progressText
    property Item descriptionLabel: description
    property Item safeItem: safe
    width: 1334
    height: 750

    TableMenu { id: tableMenu; menuOpen: hud.menuOpen; menuX: hud.menuX }

    // The safe of the table
    Item {
        id: safe
        visible: hud.safeShown
        x: 802; y: 14
        width: 262; height: 96
        scale: hud.safePulse
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6; anchors.bottomMargin: -6
            radius: 26
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: "#d9081a12"
            border.color: hud.fullShown ? Theme.goldLight : Theme.gold
            border.width: 3
        }
        // A small strongbox
        Rectangle {
            x: 14; y: 18
            width: 60; height: 60; radius: 12
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldLight }
                GradientStop { position: 1.0; color: Theme.goldDark }
            }
            border.color: "#5a3517"; border.width: 2
            Rectangle {
                anchors.centerIn: parent
                width: 26; height: 26; radius: 13
                color: "#5a3517"
                Rectangle { anchors.centerIn: parent; width: 6; height: 16; radius: 3; color: Theme.goldLight }
            }
        }
        Label {
            id: safeTitle
            x: 86; y: 6
            width: parent.width - 98; height: 26
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            color: Theme.textMuted
            font.pixelSize: 20
        }
        Label {
            id: reward
            x: 86; y: 30
            width: parent.width - 98; height: 34
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            color: Theme.goldLight
            font.pixelSize: Theme.captionSize + 4
        }
        Item {
            visible: hud.progressShown
            x: 86; y: 68
            width: parent.width - 98; height: 18
            Rectangle {
                id: bar
                width: parent.width - 54; height: 14
                anchors.verticalCenter: parent.verticalCenter
                radius: 7
                color: "#40ffffff"
                Rectangle {
                    width: Math.max(parent.height, parent.width * Math.max(0, Math.min(1, hud.progress)))
                    height: parent.height
                    radius: 7
                    visible: hud.progress > 0
                    color: Theme.gold
                }
            }
            Label {
                id: progressText
                anchors.left: bar.right; anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 22
                wrapMode: Text.NoWrap
                font.pixelSize: 18
            }
        }
        Label {
            id: description
            anchors.top: parent.bottom
            anchors.topMargin: 10
            x: 0
            width: parent.width; height: 26
            wrapMode: Text.NoWrap
            color: Theme.textMuted
            font.pixelSize: 18
            style: Text.Outline; styleColor: "#aa000000"
        }
    }

    // The stake of the table
    Item {
        x: 1078; y: 14
        width: 238; height: 96
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6; anchors.bottomMargin: -6
            radius: 26
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: "#d9081a12"
            border.color: Theme.gold; border.width: 3
        }
        Label {
            id: stakeTitle
            x: 16; y: 8
            width: parent.width - 32; height: 28
            wrapMode: Text.NoWrap
            color: Theme.textMuted
            font.pixelSize: 20
        }
        Label {
            id: stake
            x: 16; y: 38
            width: parent.width - 32; height: 44
            wrapMode: Text.NoWrap
            color: Theme.goldLight
            font.pixelSize: Theme.bodySize
        }
    }

    // The table chat, above the rack's double button whatever the screen's height; filling the table with bots is
    // never offered here.
    Item {
        visible: hud.chatShown
        x: 1232; y: hud.height / 2 + 80
        width: 84; height: 84
        UiButton {
            id: chat
            anchors.fill: parent
            implicitWidth: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Chat.svg"
        }
    }
    Item {
        visible: false
        x: 600; y: 300
        width: 240; height: 96
        UiButton { id: fill; anchors.fill: parent }
    }
}
