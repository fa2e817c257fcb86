pragma Singleton
import QtQuick
import Quadrel.Platform

// The one beat of every slow pulse on screen. A pulse needs twelve steps a second, not the display's sixty, and the
// pulses that run together step together, so that one frame draws them all. The beat runs while anything pulses, and
// it wakes only at the steps where some pulse shows another brightness: at the others nothing would be drawn, and
// every wake-up of an idle app costs the processor more than the step itself. The steps fall on a grid of the clock
// that has a step on each of its whole seconds, where the countdowns step: a pulse that steps there shares their
// frame and their picture.
QtObject {
    id: clock
    // How many pulses run now.
    property int pulsing: 0
    // Milliseconds of beats since the pulses began; it starts again from nought once none runs. It moves on whole
    // steps, as though the beat had woken at each one.
    property real time: 0
    readonly property int stepsPerSecond: 12
    readonly property real step: 1000 / stepsPerSecond
    // The steps of the clock's grid (`BeatTimer.beatNow`) at which the pulses began, at which `time` stands, and at
    // which the beat goes off next.
    property real origin: 0
    property real at: 0
    property real next: 0
    // The pulses that run, each with its `period` in milliseconds and the number of brightnesses that it shows now,
    // `shownLevels`.
    property var pulses: []
    // How many dimmed backdrops of popups lie over the screens now. Beneath one a pulse shows at a fraction of its
    // brightness, where fewer steps look the same and cost fewer pictures.
    property int backdrops: 0

    // The brightness of a pulse of `period` and `levels` at `at`, from nought to one: an in-and-out sine from the
    // dimmest to the brightest and back, in `levels` even steps.
    function level(at, period, levels) {
        if (levels < 2 || period <= 0)
            return 0;
        const phase = at % period / period;
        return Math.round((1 - Math.cos(2 * Math.PI * phase)) / 2 * (levels - 1)) / (levels - 1);
    }

    function join(pulse) {
        if (pulses.length === 0) {
            origin = beat.beatNow(stepsPerSecond);
            at = origin;
            time = 0;
        }
        if (pulse && !pulses.includes(pulse))
            pulses.push(pulse);
        pulsing = pulses.length;
        plan();
    }
    function leave(pulse) {
        const at = pulses.indexOf(pulse);
        if (at >= 0)
            pulses.splice(at, 1);
        pulsing = pulses.length;
        if (pulses.length === 0)
            time = 0;
        plan();
    }

    function dim(on) {
        backdrops = Math.max(0, backdrops + (on ? 1 : -1));
        plan();
    }

    // The steps from now to the first at which some pulse changes its brightness; at most a whole period of the
    // slowest one, after which every pulse is where it was.
    function stepsToNextChange() {
        let most = 1;
        for (const pulse of pulses)
            most = Math.max(most, Math.ceil(pulse.period / step));
        for (let steps = 1; steps < most; ++steps) {
            for (const pulse of pulses) {
                const levels = pulse.shownLevels;
                if (level(time + steps * step, pulse.period, levels) !== level(time, pulse.period, levels))
                    return steps;
            }
        }
        return most;
    }
    // Moves `time` on to the step `to` of the grid.
    function reach(to) {
        at = to;
        time = (at - origin) * step;
    }
    // Sets the beat for the next change. A pulse that joins or leaves, or a backdrop that comes or goes, sets it
    // again from the step that has come, where the pulses stand by then.
    function plan() {
        beat.stop();
        if (pulses.length === 0)
            return;
        const now = beat.beatNow(stepsPerSecond);
        if (now > at)
            reach(now);
        next = at + stepsToNextChange();
        beat.startAt(next, stepsPerSecond);
    }

    // A timer of the app's own: QML's own wakes the loop several times for each of its time-outs.
    property BeatTimer beat: BeatTimer {
        onTriggered: {
            clock.reach(clock.next);
            clock.plan();
        }
    }
}
