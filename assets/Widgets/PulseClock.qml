pragma Singleton
import QtQuick

// The one beat of every slow pulse on screen. A pulse needs twelve steps a second, not the display's sixty, and the
// pulses that run together step together, so that one frame draws them all. The beat runs while anything pulses.
QtObject {
    id: clock
    // How many pulses run now.
    property int pulsing: 0
    // Milliseconds of beats since the pulses began; it starts again from nought once none runs.
    property real time: 0
    onPulsingChanged: if (pulsing === 0) time = 0
    readonly property int stepsPerSecond: 12

    property Timer beat: Timer {
        interval: 1000 / clock.stepsPerSecond
        repeat: true
        running: clock.pulsing > 0
        onTriggered: clock.time += interval
    }
}
