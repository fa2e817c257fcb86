import QtQuick
import Widgets

// One section toggle of the leaderboard: green while selected, grey and pressable otherwise.
UiButton {
    property bool selected: false
    width: 250
    height: 84
    sprite: selected ? "Art/Buttons/Green.svg" : "Art/Buttons/Gray.svg"
    pressedSprite: selected ? "Art/Buttons/Green.svg" : "Art/Buttons/GrayPressed.svg"
}
