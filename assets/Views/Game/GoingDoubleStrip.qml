import QtQuick
import Widgets

// One strip of the going-double popup: the tiles under a discard stack's top, newest next to the stack, scrolling
// sideways when there are more than it can show.
Item {
    id: strip
    property var tiles: []
    property bool towardsLeft: false
    // The end of the strip next to its stack
    property real stackEdge: 0
    // The strip runs from its stack towards the screen's edge rather than the middle of the table
    property bool outward: false
    // How many tiles show at once; more scroll
    property int cells: 5
    x: towardsLeft ? stackEdge - width : stackEdge
    // The strip is only as long as its tiles need.
    readonly property int cell: 48
    width: Math.max(72, Math.min(cells, tiles.length) * cell + 16)
    height: 76
    visible: false

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#d9081a12"
        border.color: Theme.gold; border.width: 2
    }
    ListView {
        anchors.fill: parent
        anchors.margins: 8
        orientation: ListView.Horizontal
        layoutDirection: strip.towardsLeft ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: strip.tiles
        delegate: Rectangle {
            readonly property var inks: ["#c8322a", "#2459b8", "#23201c", "#e0a012", "#7a3fb0"]
            width: 44; height: 60; radius: 7
            color: Theme.ivory
            border.color: "#c9b88c"; border.width: 2
            Text {
                visible: !modelData.fakeJoker
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2
                text: modelData.number
                color: parent.inks[Math.max(0, Math.min(4, modelData.colorIndex))]
                font.family: Theme.fontFamily; font.weight: Font.Black; font.pixelSize: 30
            }
            Rectangle {
                visible: !modelData.fakeJoker
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: 12; height: 12; radius: 6
                color: "transparent"
                border.color: parent.inks[Math.max(0, Math.min(4, modelData.colorIndex))]; border.width: 3
            }
            Text {
                visible: modelData.fakeJoker
                anchors.centerIn: parent
                text: "\u2605"
                color: Theme.gold
                font.pixelSize: 28
            }
        }
    }
    Label {
        anchors.centerIn: parent
        visible: strip.tiles.length === 0
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize - 4
        text: "\u2014"
    }
}
