import QtQuick
import Quadrel.Platform

// The turn ring around a seat's picture: the part of the turn still left, drawn from the burning head clockwise
// back to the top in the ring's colour, over a dark track; a glowing head sheds sparks into the part already
// used up. `used` is the degrees of the ring used up, `tint` the colour of the moment (C++ moves both).
Item {
    id: ring
    property real used: 0
    property color tint: "#11c11b"
    readonly property real radius: Math.min(width, height) / 2 - 4
    readonly property real centreX: width / 2
    readonly property real centreY: height / 2
    readonly property int sparkCount: 8

    readonly property real usedClamped: Math.max(0, Math.min(360, used))

    // The track: the ring with nothing left on it
    Rectangle {
        x: ring.centreX - ring.radius - 4; y: ring.centreY - ring.radius - 4
        width: 2 * ring.radius + 8; height: width; radius: width / 2
        color: "transparent"
        border.color: "#59000000"; border.width: 8
    }
    // What is left of the turn: a bright band over a soft, wider shine, from the head clockwise back to the top,
    // where it ends round. A step of the ring redraws only the few pixels that the step crosses.
    RingBand {
        anchors.fill: parent
        from: ring.usedClamped
        color: ring.tint
        radius: ring.radius
        bandWidth: 8
        shineWidth: 14
        shineOpacity: 0.3
    }

    // Sparks left behind by the head: each is born at the head, falls back along the ring, drifts off it, shrinks and
    // fades. Their size and colour are fixed and they shrink by their scale, so that a step of the ring moves them
    // without making them anew. C++ places them and the head at each step of the ring.
    readonly property Item sparkRepeater: sparks
    readonly property Item head: headItem
    readonly property Item halo: haloItem
    readonly property color sparkColour: Qt.tint(ring.tint, "#99ffffd9")
    Repeater {
        id: sparks
        model: ring.sparkCount
        Rectangle {
            width: 12
            height: 12
            radius: 6
            color: ring.sparkColour
        }
    }

    // The head: a halo in the ring's colour round a bright core; the halo breathes with the sparks' clock
    Item {
        id: headItem
        Rectangle {
            id: haloItem
            anchors.centerIn: parent
            width: 30; height: 30; radius: 15
            color: Qt.rgba(ring.tint.r, ring.tint.g, ring.tint.b, 0.4)
        }
        Rectangle {
            anchors.centerIn: parent
            width: 13; height: 13; radius: 6.5
            color: Qt.tint(ring.tint, "#bbffffff")
            border.color: ring.tint; border.width: 2
        }
    }
}
