import QtQuick
import Widgets
import "../Animations"
import "../Game"

// The Vured table's HUD: the table's menu at the top left, with the way out, the table's multiplier beside the stake
// at the top right, and chat at the right. Going double is the rack's own button, so the HUD's stays hidden. The menu
// goes with the other controls when the hand is over: the end popup leads out then.
Item {
    id: hud
    property bool fillsCanvas: true
    property bool menuOpen: false
    property real menuX: -360
    property Item menuButton: tableMenu.menuButton
    property Item outsideArea: tableMenu.outsideArea
    property Item menuPanel: tableMenu.menuPanel
    property Item leaveButton: tableMenu.leaveButton
    property Item feedbackButton: tableMenu.feedbackButton
    property Item settingsButton: tableMenu.settingsButton
    property Item buyButton: tableMenu.buyButton
    property Item turnClock: tableMenu.turnClock
    property Item closeButton: tableMenu.closeButton
    property Item gameUiElements: elements
    property Item betCaption: betTitle
    property Item betText: bet
    property Item multiplierCaption: multiplierTitle
    property Item multiplierAnimation: multiplier
    property Item firstMultiplierText: multiplier.firstDigit
    property Item chatButton: chat
    property Item doubleButton: goDouble
    width: 1334
    height: 750

    component Pill: Item {
        default property alias content: inside.data
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6; anchors.bottomMargin: -6
            radius: 26
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: "#d91d0838"
            border.color: Theme.gold; border.width: 3
        }
        Item { id: inside; anchors.fill: parent }
    }

    // The multiplier of the table
    Pill {
        x: 872; y: 14
        width: 190; height: 96
        Image {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            source: "../../Art/Sprites/icons/4.svg"
            sourceSize.height: 52
        }
        Label {
            id: multiplierTitle
            x: 70; y: 8
            width: parent.width - 82; height: 28
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            color: Theme.textMuted
            font.pixelSize: 20
        }
        VuredMultiplier {
            id: multiplier
            x: 70; y: 36
            width: parent.width - 82; height: 50
        }
    }

    // The stake of the table
    Pill {
        x: 1078; y: 14
        width: 238; height: 96
        Label {
            id: betTitle
            x: 16; y: 8
            width: parent.width - 32; height: 28
            wrapMode: Text.NoWrap
            color: Theme.textMuted
            font.pixelSize: 20
        }
        Label {
            id: bet
            x: 16; y: 38
            width: parent.width - 32; height: 44
            wrapMode: Text.NoWrap
            color: Theme.goldLight
            font.pixelSize: Theme.bodySize
        }
    }

    Item {
        id: elements
        anchors.fill: parent
        UiButton {
            id: chat
            // Above the rack's double button whatever the screen's height
            x: 1232; y: hud.height / 2 + 80
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Vured/Chat.svg"
        }
        TableMenu { id: tableMenu; menuOpen: hud.menuOpen; menuX: hud.menuX }
        UiButton {
            id: goDouble
            visible: false
            x: 1232; y: hud.height / 2 - 14
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Vured/Double.svg"
        }
    }
}
