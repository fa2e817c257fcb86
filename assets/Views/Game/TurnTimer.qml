import QtQuick
import QtQuick.Shapes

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

    Shape {
        anchors.fill: parent
        // The track: the ring with nothing left on it
        ShapePath {
            strokeColor: "#59000000"
            strokeWidth: 8
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.centreX; centerY: ring.centreY
                radiusX: ring.radius; radiusY: ring.radius
                startAngle: 0
                sweepAngle: 360
            }
        }
        // A soft shine under what is left
        ShapePath {
            strokeColor: Qt.rgba(ring.tint.r, ring.tint.g, ring.tint.b, 0.3)
            strokeWidth: 14
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.centreX; centerY: ring.centreY
                radiusX: ring.radius; radiusY: ring.radius
                startAngle: ring.headAngle
                sweepAngle: 270 - ring.headAngle
            }
        }
        // What is left of the turn
        ShapePath {
            strokeColor: ring.tint
            strokeWidth: 8
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.centreX; centerY: ring.centreY
                radiusX: ring.radius; radiusY: ring.radius
                startAngle: ring.headAngle
                sweepAngle: 270 - ring.headAngle
            }
        }
    }

    // Sparks left behind by the head: each is born at the head, falls back along the ring, drifts off it and fades
    Repeater {
        model: ring.sparkCount
        Rectangle {
            required property int index
            readonly property real age: (ring.clock + index / ring.sparkCount) % 1
            // A fixed drift per spark, in and out of the ring by turns
            readonly property real drift: ((index * 37) % 11 - 5) / 5
            readonly property real angle: (ring.headAngle - age * 30) * Math.PI / 180
            readonly property real distance: ring.radius + drift * age * 16
            width: 9 * (1 - age) + 3
            height: width
            radius: width / 2
            x: ring.centreX + Math.cos(angle) * distance - width / 2
            y: ring.centreY + Math.sin(angle) * distance - height / 2
            color: Qt.tint(ring.tint, Qt.rgba(1, 1, 0.85, 0.6 * (1 - age)))
            opacity: 1 - age * age
        }
    }

    // The head: a halo in the ring's colour round a bright core
    Item {
        x: ring.centreX + Math.cos(ring.headAngle * Math.PI / 180) * ring.radius
        y: ring.centreY + Math.sin(ring.headAngle * Math.PI / 180) * ring.radius
        Rectangle {
            anchors.centerIn: parent
            width: 26 + 4 * Math.sin(ring.clock * 2 * Math.PI); height: width; radius: width / 2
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
