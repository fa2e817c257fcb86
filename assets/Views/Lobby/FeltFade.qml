import QtQuick
import Widgets

// The felt painted once more over a strip of it, clear at one side and solid at the other: what scrolls beneath the
// strip fades into the table instead of ending at a hard edge. The felt is the top-to-bottom gradient of `felt` with
// the pool of `light` on it; the strip copies exactly the part of them that it covers.
Canvas {
    id: fade
    property Item felt
    property Item light
    // The solid side: the strip fades in towards it, and is solid for the last part of its width from `solidFrom`.
    property bool solidOnRight: true
    property real solidFrom: 0.75

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onXChanged: requestPaint()
    onYChanged: requestPaint()
    onSolidFromChanged: requestPaint()
    Connections {
        target: fade.felt
        function onWidthChanged() { fade.requestPaint() }
        function onHeightChanged() { fade.requestPaint() }
    }

    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        if (!felt || width <= 0 || height <= 0)
            return;
        const at = felt.mapFromItem(fade, 0, 0);
        ctx.save();
        ctx.translate(-at.x, -at.y);
        const table = ctx.createLinearGradient(0, 0, 0, felt.height);
        table.addColorStop(0, Theme.felt);
        table.addColorStop(1, Theme.feltDark);
        ctx.fillStyle = table;
        ctx.fillRect(at.x, at.y, width, height);
        if (light && light.visible) {
            const pool = felt.mapFromItem(light, 0, 0);
            const radius = Math.min(light.width, light.height) / 2;
            ctx.fillStyle = light.color;
            ctx.beginPath();
            ctx.roundedRect(pool.x, pool.y, light.width, light.height, radius, radius);
            ctx.fill();
        }
        ctx.restore();
        // Keep the copy only as far as the ramp reaches.
        ctx.globalCompositeOperation = "destination-in";
        const ramp = ctx.createLinearGradient(0, 0, width, 0);
        ramp.addColorStop(solidOnRight ? 0 : 1, Qt.rgba(0, 0, 0, 0));
        ramp.addColorStop(solidOnRight ? solidFrom : 1 - solidFrom, Qt.rgba(0, 0, 0, 1));
        ramp.addColorStop(solidOnRight ? 1 : 0, Qt.rgba(0, 0, 0, 1));
        ctx.fillStyle = ramp;
        ctx.fillRect(0, 0, width, height);
    }
}
