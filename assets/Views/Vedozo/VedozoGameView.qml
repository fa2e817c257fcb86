import QtQuick
import Widgets
import "../Game"

// The race table's HUD: the table's menu at the top left, with the way out and the store, and the chat button at
// the right.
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
    property Item chatButton: chat
    width: 1334
    height: 750

    TableMenu { id: tableMenu; menuOpen: hud.menuOpen; menuX: hud.menuX }

    UiButton {
        id: chat
        x: 1232; y: hud.height / 2 + 80
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Vured/Chat.svg"
    }
}
