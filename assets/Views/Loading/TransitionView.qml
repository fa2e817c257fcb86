import QtQuick
import Widgets

// The curtain between screens: two felt panels with gold edges slide in from the sides and meet over a tile
// emblem. C++ drives `progress` from 0 (open) to 1 (covering).
Item {
    id: curtain
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property real progress: 0
    width: 1334
    height: 750
    clip: true

    Rectangle {
        id: leftPanel
        width: parent.width / 2 + 2
        height: parent.height
        x: -width + curtain.progress * width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.feltDark }
            GradientStop { position: 1.0; color: Theme.felt }
        }
        Rectangle { anchors.right: parent.right; width: 8; height: parent.height; color: Theme.gold }
    }
    Rectangle {
        width: parent.width / 2 + 2
        height: parent.height
        x: parent.width - curtain.progress * width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
        Rectangle { anchors.left: parent.left; width: 8; height: parent.height; color: Theme.gold }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 120; height: 162; radius: 18
        opacity: Math.max(0, curtain.progress * 3 - 2)
        scale: 0.6 + 0.4 * opacity
        color: Theme.ivory
        border.color: Theme.gold; border.width: 5
        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            text: "Q"
            color: Theme.goldDark
            font.family: Theme.fontFamily; font.weight: Theme.fontWeight; font.pixelSize: 84
        }
    }
}
