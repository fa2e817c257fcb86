import QtQuick
import Quadrel.Platform
import Widgets

// The felt behind the board: deep green cloth with a soft pool of light over the middle and a gold inlay near the
// edge. The special rooms lay a wine-red cloth with a brighter inlay over it.
Item {
    id: background
    property bool fillsCanvas: true
    property bool premium: false
    width: 1334
    height: 750
    onPremiumChanged: copy.retake()

    Item {
        id: cloth
        anchors.fill: parent

        // Past the edges: the cloth goes on where a window wider or taller than the laid-out shapes has room
        Rectangle {
            x: -parent.width * 2; y: -parent.height * 2
            width: parent.width * 5; height: parent.height * 5
            color: background.premium ? "#3b0f1e" : Theme.feltDark
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.feltDark }
                GradientStop { position: 0.45; color: Theme.felt }
                GradientStop { position: 1.0; color: Theme.feltDark }
            }
        }
        // The special rooms' cloth
        Rectangle {
            anchors.fill: parent
            visible: background.premium
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3b0f1e" }
                GradientStop { position: 0.45; color: "#6b1d35" }
                GradientStop { position: 1.0; color: "#3b0f1e" }
            }
        }
        // In bands, since the tiles glide over it.
        FeltLight {
            inBands: true
            anchors.centerIn: parent
            width: parent.width * 0.86
            height: parent.height * 0.8
            color: "#16ffffff"
        }
        // The inlay, drawn only in strips along the edges where it lies: a rounded Rectangle the size of the table is
        // painted again under every repaint anywhere on the felt, a seat's ring or a gliding tile in the middle alike,
        // though nothing of it lies there. Each strip clips a whole copy of both rims, so the pixels are theirs.
        Repeater {
            model: [Qt.rect(0, 0, 1, 0), Qt.rect(0, 1, 1, 0), Qt.rect(0, 0, 0, 1), Qt.rect(1, 0, 0, 1)]
            Item {
                // Deep enough to hold the rims' corners: the outer rim's margin and radius.
                readonly property real depth: 60
                readonly property bool across: modelData.width > 0
                x: across ? 0 : modelData.x * (background.width - depth)
                y: across ? modelData.y * (background.height - depth) : depth
                width: across ? background.width : depth
                height: across ? depth : background.height - 2 * depth
                clip: true
                Item {
                    x: -parent.x
                    y: -parent.y
                    width: background.width
                    height: background.height
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 10
                        radius: 48
                        color: "transparent"
                        border.color: background.premium ? "#aaf8dc85" : "#55e5b34c"
                        border.width: 4
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 20
                        radius: 40
                        color: "transparent"
                        border.color: "#22f8dc85"
                        border.width: 2
                    }
                }
            }
        }
    }

    // The cloth as it stands, in one opaque picture: whatever moves or changes over the felt repaints only that
    // picture's pixels under it, where it painted each piece of the cloth there again, the light's blend included.
    StillCopy {
        id: copy
        anchors.fill: parent
        source: cloth
    }
}
