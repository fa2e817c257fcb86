import QtQuick
import QtQuick.Shapes

// A filled circle the size of the item, with an optional rim drawn inside its edge, as a rounded `Rectangle` draws
// its border. Drawn as a path: on the software renderer a rounded rectangle keeps a picture of its corners as large
// as itself, some megabytes for a circle of a few hundred units, even while it is hidden.
Shape {
    id: disc
    property color color: "transparent"
    // A gradient across the disc, in the item's own units, drawn in place of `color`.
    property alias fillGradient: path.fillGradient
    property color borderColor: "transparent"
    property real borderWidth: 0
    readonly property real pathRadius: Math.max(0, Math.min(width, height) / 2 - borderWidth / 2)
    antialiasing: true
    ShapePath {
        id: path
        fillColor: disc.color
        strokeColor: disc.borderColor
        strokeWidth: disc.borderWidth > 0 ? disc.borderWidth : -1
        startX: disc.width / 2 + disc.pathRadius; startY: disc.height / 2
        PathAngleArc {
            centerX: disc.width / 2; centerY: disc.height / 2
            radiusX: disc.pathRadius; radiusY: disc.pathRadius
            startAngle: 0
            sweepAngle: 360
            moveToStart: false
        }
    }
}
