import QtQuick
import QtQuick.Shapes

// A soft pool of light on the felt: a translucent stadium, drawn as one path. A translucent rounded Rectangle is
// painted in pieces by the software renderer, whose overlaps show as a bright seam down the felt.
Shape {
    id: light
    property color color: "#16ffffff"
    readonly property real radius: Math.min(width, height) / 2
    ShapePath {
        fillColor: light.color
        strokeWidth: -1
        startX: light.radius; startY: 0
        PathLine { x: light.width - light.radius; y: 0 }
        PathArc { x: light.width; y: light.radius; radiusX: light.radius; radiusY: light.radius }
        PathLine { x: light.width; y: light.height - light.radius }
        PathArc { x: light.width - light.radius; y: light.height; radiusX: light.radius; radiusY: light.radius }
        PathLine { x: light.radius; y: light.height }
        PathArc { x: 0; y: light.height - light.radius; radiusX: light.radius; radiusY: light.radius }
        PathLine { x: 0; y: light.radius }
        PathArc { x: light.radius; y: 0; radiusX: light.radius; radiusY: light.radius }
    }
}
