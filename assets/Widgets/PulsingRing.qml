import QtQuick
import Quadrel.Platform

// A ring round a pill-shaped item that pulses slowly between two opacities to draw the eye, on the beat of
// `PulseClock`, which sets its opacity at each step. The ring is painted once into a picture, which each step copies
// over whatever lies under it: one rectangle of the window, which the renderer works through far more cheaply than
// the many that windows onto the band alone would make, though it repaints the button inside the ring as well.
Pulse {
    id: ring
    property color color: "white"
    property real lineWidth: 5
    running: visible
    // One slow breath every 2.4 s. Each of its six changes of brightness is a drawing of the window, whose fixed cost
    // is nearly a bare window's: at twice the pace the ring alone would hold a still screen above its share of the
    // processor.
    period: 2400

    // The rim's picture.
    RoundedPanel {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        borderColor: ring.color
        borderWidth: ring.lineWidth
        rimOnly: true
    }
}
