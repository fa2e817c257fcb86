import QtQuick

// A soft pool of light on the felt: a translucent stadium, painted once into a picture of its own. A translucent
// rounded Rectangle is painted in pieces by the software renderer, whose overlaps show as a bright seam down the
// felt; a shape path is painted whole, but again at every frame that touches it.
Canvas {
    id: light
    property color color: "#16ffffff"
    readonly property real radius: Math.min(width, height) / 2

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        if (width <= 0 || height <= 0)
            return;
        ctx.fillStyle = light.color;
        ctx.beginPath();
        ctx.roundedRect(0, 0, width, height, radius, radius);
        ctx.fill();
    }
}
