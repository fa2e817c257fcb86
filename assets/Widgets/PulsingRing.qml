import QtQuick
import Quadrel.Platform

// A ring round a pill-shaped item that pulses slowly between two opacities to draw the eye, on the beat of
// `PulseClock`. The ring is painted once into a picture, which each step copies over whatever lies under it: one
// rectangle of the window, which the renderer works through far more cheaply than the many that windows onto the band
// alone would make, though it repaints the button inside the ring as well.
Item {
    id: ring
    property color color: "white"
    property real lineWidth: 5
    property real dimmest: 0.3
    property real brightest: 1
    // One pulse, from dim to bright and back, in milliseconds.
    property int period: 1200
    property bool running: visible
    // Whether this ring is counted among the clock's pulses.
    property bool counted: false
    // The ring shows this many opacities from the dimmest to the brightest, evenly apart. The beat wakes only when
    // some ring moves to another one, so a pulse draws the ring once for each step up and each step down, evenly in
    // brightness, rather than at every beat.
    property int levels: 4
    // The ring stands on a screen, beneath whatever popup opens. While a popup's dimmed backdrop lies over it, it shows
    // at a third of its brightness, where this many steps look as smooth and are drawn less often. A ring on a popup
    // itself sets `beneathPopups` false.
    property int dimmedLevels: 3
    property bool beneathPopups: true
    readonly property int shownLevels: beneathPopups && PulseClock.backdrops > 0 ? Math.min(levels, dimmedLevels)
                                                                                : levels
    // The curve of an in-and-out sine from the dimmest to the brightest and back; a ring at rest stays dimmest.
    readonly property real level: counted ? clock(() => PulseClock.level(PulseClock.time, period, shownLevels), 0) : 0
    opacity: dimmest + (brightest - dimmest) * level

    function count(pulses: bool) {
        if (pulses === counted)
            return;
        counted = pulses;
        clock(() => pulses ? PulseClock.join(ring) : PulseClock.leave(ring));
    }
    // Asks the clock, or answers `otherwise` where there is no clock to ask: while the app is taken down, the
    // singletons can go before the screens, and a ring that leaves or redraws then has nobody to tell.
    function clock(ask, otherwise) {
        try {
            return ask();
        } catch (error) {
            if (!(error instanceof TypeError))
                throw error;
            return otherwise;
        }
    }
    onRunningChanged: count(running)
    Component.onCompleted: count(running)
    Component.onDestruction: count(false)

    // The rim's picture.
    RoundedPanel {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        borderColor: ring.color
        borderWidth: ring.lineWidth
        rimOnly: true
    }
}
