import QtQuick
import QtQuick.Shapes

// A rounded panel the size of the item: a fill (or a gradient) and an optional rim drawn inside its edge, as a rounded `Rectangle`
// draws its border, with `radius` half the height (a pill) unless set. Drawn as one path: on the software renderer a
// rounded `Rectangle` is put together from corner pictures and straight pieces, whose joins show as thin seams
// through a translucent fill or rim once the screen's scale is not whole.
Shape {
    id: pill
    property color color: "transparent"
    // A gradient in place of the flat fill, such as a `LinearGradient` of QtQuick.Shapes down the item's height.
    property alias fillGradient: outline.fillGradient
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: height / 2
    readonly property real inset: borderWidth / 2
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2) - inset)
    antialiasing: true
    ShapePath {
        id: outline
        fillColor: pill.color
        strokeColor: pill.borderWidth > 0 ? pill.borderColor : "transparent"
        strokeWidth: pill.borderWidth > 0 ? pill.borderWidth : -1
        startX: pill.inset + pill.cornerRadius; startY: pill.inset
        PathLine { x: pill.width - pill.inset - pill.cornerRadius; y: pill.inset }
        PathArc {
            x: pill.width - pill.inset; y: pill.inset + pill.cornerRadius
            radiusX: pill.cornerRadius; radiusY: pill.cornerRadius
        }
        PathLine { x: pill.width - pill.inset; y: pill.height - pill.inset - pill.cornerRadius }
        PathArc {
            x: pill.width - pill.inset - pill.cornerRadius; y: pill.height - pill.inset
            radiusX: pill.cornerRadius; radiusY: pill.cornerRadius
        }
        PathLine { x: pill.inset + pill.cornerRadius; y: pill.height - pill.inset }
        PathArc {
            x: pill.inset; y: pill.height - pill.inset - pill.cornerRadius
            radiusX: pill.cornerRadius; radiusY: pill.cornerRadius
        }
        PathLine { x: pill.inset; y: pill.inset + pill.cornerRadius }
        PathArc {
            x: pill.inset + pill.cornerRadius; y: pill.inset
            radiusX: pill.cornerRadius; radiusY: pill.cornerRadius
        }
    }
}
