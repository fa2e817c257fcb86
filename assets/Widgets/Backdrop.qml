import QtQuick

// The dimmed backdrop of a popup, an overlay or a full-screen page. It fills its parent and reaches well past it,
// so that a window wider or taller than the laid-out shapes is dimmed from edge to edge, margins included.
Rectangle {
    anchors.fill: parent
    anchors.margins: parent ? -2 * Math.max(parent.width, parent.height) : 0
    color: Theme.backdrop
}
