import QtQuick
import QtQuick.Shapes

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

    // What is left of the turn is drawn as a bright band over a soft, wider shine, from the head clockwise back to
    // the top, where it ends round. Both are drawn in a few segments, each a shape in a box of its own, so that a
    // step of the ring repaints only the segment under the head, and the rest of the ring only when its colour
    // changes.
    readonly property real bandWidth: 8
    readonly property real shineWidth: 14
    readonly property color shineColour: Qt.rgba(ring.tint.r, ring.tint.g, ring.tint.b, 0.3)
    readonly property int segments: 8
    readonly property real segmentSpan: 360 / segments
    // A segment reaches this far into the next, so that neighbours meet without a gap: 0.6 px along the ring
    readonly property real overlap: 0.6 / radius * 180 / Math.PI

    // The box round the ring's bands from `from` to `to` degrees clockwise from the top, with the round end at the
    // top when `withEnd`, and a pixel to spare for the edges' smoothing
    function bandBox(from, to, withEnd) {
        const reach = shineWidth / 2 + 1;
        const angles = [from, to];
        for (let quarter = 0; quarter <= 360; quarter += 90)
            if (quarter > from && quarter < to)
                angles.push(quarter);
        let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
        for (const angle of angles) {
            const a = angle * Math.PI / 180;
            for (const r of [radius - reach, radius + reach]) {
                const px = centreX + Math.sin(a) * r;
                const py = centreY - Math.cos(a) * r;
                left = Math.min(left, px); right = Math.max(right, px);
                top = Math.min(top, py); bottom = Math.max(bottom, py);
            }
        }
        if (withEnd) {
            left = Math.min(left, centreX - reach); right = Math.max(right, centreX + reach);
            top = Math.min(top, centreY - radius - reach); bottom = Math.max(bottom, centreY - radius + reach);
        }
        left = Math.floor(left); top = Math.floor(top);
        return Qt.rect(left, top, Math.ceil(right) - left, Math.ceil(bottom) - top);
    }

    component Segment: Shape {
        id: segment
        required property int index
        readonly property real from: index * ring.segmentSpan
        readonly property bool last: index === ring.segments - 1
        readonly property real to: last ? 360 : from + ring.segmentSpan + ring.overlap
        // Where the segment's part still left begins: at the head while the head is in the segment
        readonly property real shownFrom: Math.min(Math.max(ring.usedClamped, from), from + ring.segmentSpan)
        readonly property rect box: ring.bandBox(from, to, last)
        readonly property real centreX: ring.centreX - box.x
        readonly property real centreY: ring.centreY - box.y
        readonly property real endRadius: last ? 1 : 0
        x: box.x; y: box.y; width: box.width; height: box.height
        visible: ring.usedClamped < from + ring.segmentSpan
        antialiasing: true
        ShapePath {
            strokeColor: ring.shineColour
            strokeWidth: ring.shineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: segment.centreX; centerY: segment.centreY
                radiusX: ring.radius; radiusY: ring.radius
                startAngle: segment.shownFrom - 90
                sweepAngle: segment.to - segment.shownFrom
            }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: ring.shineColour
            PathAngleArc {
                centerX: segment.centreX; centerY: segment.centreY - ring.radius
                radiusX: segment.endRadius * ring.shineWidth / 2; radiusY: radiusX
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.tint
            strokeWidth: ring.bandWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: segment.centreX; centerY: segment.centreY
                radiusX: ring.radius; radiusY: ring.radius
                startAngle: segment.shownFrom - 90
                sweepAngle: segment.to - segment.shownFrom
            }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: ring.tint
            PathAngleArc {
                centerX: segment.centreX; centerY: segment.centreY - ring.radius
                radiusX: segment.endRadius * ring.bandWidth / 2; radiusY: radiusX
                sweepAngle: 360
            }
        }
    }

    // The track: the ring with nothing left on it
    Rectangle {
        x: ring.centreX - ring.radius - 4; y: ring.centreY - ring.radius - 4
        width: 2 * ring.radius + 8; height: width; radius: width / 2
        color: "transparent"
        border.color: "#59000000"; border.width: 8
    }
    Repeater {
        id: segmentRepeater
        model: ring.segments
        Segment { }
    }

    // Sparks left behind by the head: each is born at the head, falls back along the ring, drifts off it, shrinks and
    // fades. Their size and colour are fixed and they shrink by their scale, so that a step of the ring moves them
    // without making them anew. C++ places them and the head at each step of the ring, and has the segments take
    // their new shape at once.
    readonly property Item sparkRepeater: sparks
    readonly property Item segmentRepeater: segmentRepeater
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
