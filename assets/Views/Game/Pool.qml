import QtQuick
import Quadrel.Platform
import Widgets

// The draw pile in the middle of the felt: a stack of backs, the count of tiles left and the indicator beside it.
Item {
    id: pool
    property int count: 0
    property int indicatorNumber: 0
    property int indicatorColor: 0
    property bool indicatorShown: false
    property bool wiggleShown: false
    property real wiggle: 0
    readonly property var inks: ["#c8322a", "#2459b8", "#23201c", "#e0a012", "#7a3fb0"]
    width: 280
    height: 190

    // Layers of backs under the top tile
    Item {
        id: backs
        x: 6; y: 16
        width: 94; height: 128
        Repeater {
            model: 3
            Rectangle {
                x: 8 - index * 4; y: 8 - index * 4
                width: 86; height: 120; radius: 12
                color: "#0c4a2c"
                border.color: "#082f1c"; border.width: 2
            }
        }
    }
    // The backs as they stand, in one picture: a tile drawn from the pile repaints a copy of its pixels, and the
    // renderer walks none of the backs' pieces at each drawing.
    StillCopy {
        x: backs.x; y: backs.y
        width: backs.width; height: backs.height
        source: backs
    }
    Rectangle {
        x: 0; y: 150
        width: 112; height: 38; radius: 19
        color: "#b3081a12"
        border.color: Theme.gold; border.width: 2
        Text {
            anchors.centerIn: parent
            text: pool.count
            color: Theme.goldLight
            font.family: Theme.fontFamily; font.weight: Font.Black; font.pixelSize: 26
        }
    }
    // The indicator tile, face up
    Rectangle {
        visible: pool.indicatorShown
        x: 180; y: 20
        width: 92; height: 124; radius: 12
        rotation: 12
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#fffdf6" }
            GradientStop { position: 1.0; color: Theme.ivory }
        }
        border.color: Theme.gold; border.width: 4
        Text {
            objectName: "indicatorFace"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: pool.indicatorNumber
            color: pool.inks[Math.max(0, Math.min(4, pool.indicatorColor))]
            font.family: Theme.fontFamily; font.weight: Font.Black; font.pixelSize: 66
        }
    }
    // The second indicator tile, shown only while it wiggles after a player showed the indicator
    Rectangle {
        visible: pool.wiggleShown
        x: 180; y: 20
        width: 92; height: 124; radius: 12
        rotation: 12 + pool.wiggle
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#fffdf6" }
            GradientStop { position: 1.0; color: Theme.ivory }
        }
        border.color: Theme.goldLight; border.width: 6
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: pool.indicatorNumber
            color: pool.inks[Math.max(0, Math.min(4, pool.indicatorColor))]
            font.family: Theme.fontFamily; font.weight: Font.Black; font.pixelSize: 66
        }
    }
}
