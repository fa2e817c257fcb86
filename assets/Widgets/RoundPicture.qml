import QtQuick

// A player's picture cut to a circle the size of the item, or to the corners of a rounded rim when `radius` is set.
// The software renderer clips only to rectangles, so the picture loads into a hidden `image` and a canvas draws it
// round; `ready` tells when there is one to show. A picture cache that fills the picture is handed `image`.
Item {
    id: round
    property alias source: image.source
    readonly property Item image: image
    readonly property bool ready: image.status === Image.Ready
    property real radius: Math.min(width, height) / 2
    onRadiusChanged: canvas.requestPaint()

    Image {
        id: image
        visible: false
        source: ""
        onStatusChanged: canvas.requestPaint()
    }
    Canvas {
        id: canvas
        anchors.fill: parent
        visible: round.ready
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            if (!round.ready)
                return;
            context.beginPath();
            context.roundedRect(0, 0, width, height, round.radius, round.radius);
            context.closePath();
            context.clip();
            context.drawImage(image, 0, 0, width, height);
        }
    }
}
