import QtQuick
import Quadrel.Platform

// The dimmed backdrop of a popup, an overlay or a full-screen page. It fills its parent and reaches well past it,
// so that a window wider or taller than the laid-out shapes is dimmed from edge to edge, margins included. While it
// shows, the pulses of the screens beneath it step more coarsely (`PulseClock`), and what they repaint beneath it
// is dimmed in bands that the renderer fills without waking its threads.
SeeThroughFill {
    id: backdrop
    anchors.fill: parent
    anchors.margins: parent ? -2 * Math.max(parent.width, parent.height) : 0
    color: Theme.backdrop

    // Whether this backdrop is counted among those that dim the screens now.
    property bool counted: false
    function count(dims: bool) {
        if (dims === counted)
            return;
        counted = dims;
        PulseClock.dim(dims);
    }
    onVisibleChanged: count(visible)
    Component.onCompleted: count(visible)
    Component.onDestruction: count(false)
}
