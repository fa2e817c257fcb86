import QtQuick
import Widgets

// The race table's HUD: the chat button at the right; the race table has no leave action.
Item {
    id: hud
    property bool fillsCanvas: true
    property Item chatButton: chat
    width: 1334
    height: 750

    UiButton {
        id: chat
        x: 1232; y: hud.height / 2 + 80
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Vured/Chat.svg"
    }
}
