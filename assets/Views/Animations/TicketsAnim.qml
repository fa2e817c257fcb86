import QtQuick
import Widgets

// The tickets' fly-in, into the top bar's ticket counter, with a glow on the counter while tickets come in. A loss
// plays the lose form: no glow, and the tickets leave the counter.
CurrencyFlyIn {
    id: tickets
    property Item overlayImage: glow
    targetX: width - 294
    targetY: 52
    particleArt: "Art/GamePopups/Experience.svg"
    hasLoseForm: true

    Rectangle {
        id: glow
        z: -1
        x: tickets.targetX - width / 2
        y: tickets.targetY - height / 2
        width: 96; height: 96; radius: 48
        color: "#40f8dc85"
        border.color: Theme.goldLight
        border.width: 2
        visible: !tickets.losing && tickets.amountText.visible
    }
}
