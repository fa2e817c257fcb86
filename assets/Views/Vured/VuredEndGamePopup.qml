import QtQuick
import Widgets
import "../Animations"

// The end of a Vured hand: the four players, winner first, the multiplier counted up star by star, and the ways
// back to the Vured lobby.
Item {
    id: view
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item popup: frame
    property Item row0: r0
    property Item row1: r1
    property Item row2: r2
    property Item row3: r3
    property Item multiplierCaption: caption
    property Item multiplierAnimation: digits
    property Item firstMultiplierText: digits.firstDigit
    property Item newGameButton: newGame
    property Item leaveButton: leave
    // The body's rise above the stage's centre: -32 on the narrowest screen, up to 85 on the widest.
    property real bodyY: 46
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    // The reference layout, shrunk to fit a screen shorter or narrower than 16:9.
    Item {
        id: stage
        width: 1334
        height: 750
        anchors.centerIn: parent
        scale: Math.min(1, parent.width / width, parent.height / height)

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: (stage.height - height) / 2 - view.bodyY
            width: 800
            height: 560

            Row {
                id: header
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                spacing: Theme.spacing
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "../../Art/Vured/Logo.svg"
                    sourceSize.height: 84
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        id: caption
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    VuredMultiplier {
                        id: digits
                        width: implicitWidth; height: 80
                        digitSize: 64
                    }
                }
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: header.bottom
                anchors.topMargin: Theme.spacing * 1.5
                spacing: 10
                VuredEndRow { id: r0 }
                VuredEndRow { id: r1 }
                VuredEndRow { id: r2 }
                VuredEndRow { id: r3 }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: frame.bottom
            anchors.topMargin: Theme.spacing
            spacing: Theme.spacing * 2
            UiButton {
                id: leave
                width: 280; height: 92
                sprite: "Art/Buttons/Gray.svg"
                pressedSprite: "Art/Buttons/GrayPressed.svg"
            }
            UiButton {
                id: newGame
                width: 280; height: 92
            }
        }
    }
}
