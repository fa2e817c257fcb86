import QtQuick

// A ring round a pill-shaped item that pulses slowly between two opacities to draw the eye, on the beat of
// `PulseClock`. Each step repaints whatever lies under the ring, so the ring is shown through small windows that follow
// its band: a step repaints the band, not the whole button inside it. On a button the windows are too short for Qt's
// raster engine to hand their painting out to its threads.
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

    readonly property real radius: Math.min(width, height) / 2

    // A window onto the whole ring, cut to the window's own rectangle, `inset` from the left edge or, `mirrored`, from
    // the right one.
    component Piece: Item {
        property real inset
        property bool mirrored: false
        x: mirrored ? ring.width - inset - width : inset
        clip: true
        Rectangle {
            x: -parent.x
            y: -parent.y
            width: ring.width
            height: ring.height
            radius: ring.radius
            color: "transparent"
            border.color: ring.color
            border.width: ring.lineWidth
        }
    }
    // Each round end in three: a corner above and one below, each as tall as half the radius and starting where the
    // outer edge has come in at that height, and between them a strip as wide as the line reaches in there (and a
    // pixel more, for its antialiased edge). The windows meet on whole units, so that where the scene is not scaled
    // they neither overlap nor leave a gap.
    readonly property int end: Math.round(radius)
    readonly property int cornerHeight: Math.round(radius / 2)
    readonly property int corner: Math.floor(radius - Math.sqrt(0.75) * radius)
    readonly property real reach: radius - Math.sqrt(Math.max(0, (radius - lineWidth) ** 2 - radius * radius / 4)) + 1
    Repeater {
        model: 2
        Item {
            required property int index
            Piece { inset: ring.corner; mirrored: index; width: ring.end - inset; height: ring.cornerHeight }
            Piece {
                inset: 0
                mirrored: index
                y: ring.cornerHeight
                width: Math.ceil(ring.reach)
                height: ring.height - 2 * ring.cornerHeight
            }
            Piece {
                inset: ring.corner
                mirrored: index
                y: ring.height - height
                width: ring.end - inset
                height: ring.cornerHeight
            }
        }
    }
    // The straight runs, which reach one pixel further in than the line.
    readonly property real run: Math.max(0, width - 2 * end)
    Piece { inset: ring.end; width: ring.run; height: ring.lineWidth + 1 }
    Piece { inset: ring.end; y: ring.height - height; width: ring.run; height: ring.lineWidth + 1 }
}
