import QtQuick
import Quadrel.Platform

// The turn ring around a seat's picture: the part of the turn still left, drawn from the burning head clockwise
// back to the top in the ring's colour, over a dark track; a glowing head sheds sparks into the part already
// used up. `tint` is the colour of the moment; C++ moves the band and the sparks at each step of the ring itself.
Item {
    id: ring
    property color tint: "#11c11b"
    readonly property real radius: Math.min(width, height) / 2 - 4
    readonly property real centreX: width / 2
    readonly property real centreY: height / 2

    // What is left of the turn: a bright band over a soft, wider shine, from the head clockwise back to the top,
    // where it ends round, over the track, the ring with nothing left on it. A step of the ring redraws only the few
    // pixels that the step crosses. `from` is the degrees of the ring used up.
    readonly property Item band: bandItem
    RingBand {
        id: bandItem
        anchors.fill: parent
        color: ring.tint
        radius: ring.radius
        bandWidth: 8
        shineWidth: 14
        shineOpacity: 0.3
        trackColor: "#59000000"
        trackWidth: 8
    }

    // The head: a halo in the ring's colour round a bright core; the halo breathes with the sparks' clock. Sparks
    // left behind by the head: each is born at the head, falls back along the ring, drifts off it, shrinks and fades.
    // All are drawn as one small picture round them; C++ places them at each step of the ring.
    readonly property Item sparks: sparksItem
    RingSparks {
        id: sparksItem
        anchors.fill: parent
        sparkColor: Qt.tint(ring.tint, "#99ffffd9")
        haloColor: Qt.rgba(ring.tint.r, ring.tint.g, ring.tint.b, 0.4)
        coreColor: Qt.tint(ring.tint, "#bbffffff")
        rimColor: ring.tint
    }
}
