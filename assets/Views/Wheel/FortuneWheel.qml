import QtQuick
import Widgets
import "../Lobby"

// The wheel screen: the wheels on sale side by side, the one in the middle in front, or one bought wheel waiting to
// be spun and collected. It lies under the top bar, whose counters take the prizes, and leaves the bar its strip.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    // The view itself, by which a test finds its parts apart from other screens'.
    property Item wheelScreen: root
    property Item closeButton: close
    property Item scrollParent: list
    property Item claimParent: claim
    property Item nextPrevButtonHolder: nextPrev
    property int cardCount: 4
    property Item card0: c0
    property Item card1: c1
    property Item card2: c2
    property Item card3: c3
    property real cardSpacing: 560
    readonly property real topBarHeight: 104
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2a1240" }
            GradientStop { position: 0.6; color: "#141030" }
            GradientStop { position: 1.0; color: "#0b0a1c" }
        }
    }
    // Rays behind the wheels.
    Repeater {
        model: 12
        delegate: Rectangle {
            x: root.width / 2 - 60
            y: root.height / 2 - 700
            width: 120; height: 700
            transformOrigin: Item.Bottom
            rotation: index * 30
            opacity: 0.07
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#00f8dc85" }
                GradientStop { position: 1.0; color: Theme.goldLight }
            }
        }
    }
    MouseArea { anchors.fill: parent }

    // Laid out at the reference size below the top bar; a short screen shrinks it.
    FittedStage {
        topInset: root.topBarHeight
        height: 700
        // The list: its cards stand `cardSpacing` apart, and `contentX` brings one to the middle.
        Item {
            id: list
            property real contentX: 0
            width: parent.width
            height: parent.height
            Item {
                id: row
                x: root.width / 2 - list.contentX
                y: 0
                height: parent.height
                FortuneWheelCard { id: c0; x: 0 * root.cardSpacing - width / 2; y: 20 }
                FortuneWheelCard { id: c1; x: 1 * root.cardSpacing - width / 2; y: 20 }
                FortuneWheelCard { id: c2; x: 2 * root.cardSpacing - width / 2; y: 20 }
                FortuneWheelCard { id: c3; x: 3 * root.cardSpacing - width / 2; y: 20 }
            }
        }
        FortuneWheelCard {
            id: claim
            visible: false
            x: (1334 - width) / 2
            y: 20
        }
    }
    Item {
        id: nextPrev
        visible: false
    }
    UiButton {
        id: close
        x: 24; y: root.topBarHeight + 16
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Lobby/ArrowLeft.svg"
    }
}
