import QtQuick

// The turn ring around a seat's picture: the part of the turn still left, drawn from the burning head clockwise
// back to the top in the ring's colour, over a dark track; a glowing head sheds sparks into the part already
// used up. `used` is the degrees of the ring used up, `tint` the colour of the moment (C++ moves both).
Item {
    id: ring
    property real used: 0
    property color tint: "#11c11b"
    // Where the head stands, in degrees clockwise from three o'clock
    readonly property real headAngle: -90 + Math.max(0, Math.min(360, used))
    readonly property real radius: Math.min(width, height) / 2 - 4
    readonly property real centreX: width / 2
    readonly property real centreY: height / 2
    // Runs from 0 to 1 again and again while the turn runs (C++ moves it with the ring); each spark takes its age
    // from it
    property real clock: 0
    readonly property int sparkCount: 8

    readonly property real usedClamped: Math.max(0, Math.min(360, used))
    // The bands are drawn of short straight pieces round the ring, rather than as stroked arcs: the software renderer
    // fills small rectangles far faster than it strokes a curve. Only the piece under the head follows the head; the
    // others are either wholly left or gone.
    readonly property int pieces: 36
    readonly property real step: 360 / pieces
    readonly property int headPiece: Math.floor(usedClamped / step)

    // A straight piece of a band covering [from, from + span] degrees clockwise from the top
    component Piece: Rectangle {
        property real from: 0
        property real span: 0
        property real thickness: 8
        readonly property real middle: (from + span / 2 - 90) * Math.PI / 180
        // A little longer than its arc, so that neighbours meet without a gap
        width: 2 * Math.PI * ring.radius * span / 360 + 0.6
        height: thickness
        x: ring.centreX + Math.cos(middle) * ring.radius - width / 2
        y: ring.centreY + Math.sin(middle) * ring.radius - height / 2
        rotation: from + span / 2
        antialiasing: true
    }

    // A band of the ring from the head clockwise back to the top, with a round end at the top
    component Band: Item {
        id: band
        property real thickness: 8
        property color colour: ring.tint
        anchors.fill: parent
        Repeater {
            model: ring.pieces
            Piece {
                required property int index
                visible: index > ring.headPiece
                from: index * ring.step
                span: ring.step
                thickness: band.thickness
                color: band.colour
            }
        }
        Piece {
            visible: span > 0
            from: ring.usedClamped
            span: Math.min(360, (ring.headPiece + 1) * ring.step) - from
            thickness: band.thickness
            color: band.colour
        }
        Rectangle {
            visible: ring.usedClamped < 360
            x: ring.centreX - width / 2
            y: ring.centreY - ring.radius - height / 2
            width: band.thickness; height: width; radius: width / 2
            color: band.colour
        }
    }

    // The track: the ring with nothing left on it
    Rectangle {
        x: ring.centreX - ring.radius - 4; y: ring.centreY - ring.radius - 4
        width: 2 * ring.radius + 8; height: width; radius: width / 2
        color: "transparent"
        border.color: "#59000000"; border.width: 8
    }
    // A soft shine under what is left
    Band { thickness: 14; colour: Qt.rgba(ring.tint.r, ring.tint.g, ring.tint.b, 0.3) }
    // What is left of the turn
    Band { }

    // Sparks left behind by the head: each is born at the head, falls back along the ring, drifts off it, shrinks and
    // fades. Their size and colour are fixed and they shrink by their scale, so that a step of the ring moves them
    // without making them anew.
    readonly property color sparkColour: Qt.tint(ring.tint, "#99ffffd9")
    Repeater {
        model: ring.sparkCount
        Rectangle {
            required property int index
            readonly property real age: (ring.clock + index / ring.sparkCount) % 1
            // A fixed drift per spark, in and out of the ring by turns
            readonly property real drift: ((index * 37) % 11 - 5) / 5
            readonly property real angle: (ring.headAngle - age * 30) * Math.PI / 180
            readonly property real distance: ring.radius + drift * age * 16
            width: 12
            height: 12
            radius: 6
            scale: (9 * (1 - age) + 3) / 12
            x: ring.centreX + Math.cos(angle) * distance - 6
            y: ring.centreY + Math.sin(angle) * distance - 6
            color: ring.sparkColour
            opacity: 1 - age * age
        }
    }

    // The head: a halo in the ring's colour round a bright core
    Item {
        x: ring.centreX + Math.cos(ring.headAngle * Math.PI / 180) * ring.radius
        y: ring.centreY + Math.sin(ring.headAngle * Math.PI / 180) * ring.radius
        Rectangle {
            anchors.centerIn: parent
            width: 30; height: 30; radius: 15
            // It breathes with the sparks' clock
            scale: (26 + 4 * Math.sin(ring.clock * 2 * Math.PI)) / 30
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
