import QtQuick

// The part of a lobby screen laid out at the reference size below `topInset`: the canvas is always 1334 units wide but
// its height follows the screen's shape, so the stage shrinks to fit a short screen and stands in the middle of a
// tall one.
Item {
    id: stage
    property real topInset: 0
    readonly property real room: parent ? parent.height - topInset : height
    width: 1334
    height: 640
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    scale: Math.min(1, room / height)
    transformOrigin: Item.Top
    y: topInset + Math.max(0, (room - height) / 2)
}
