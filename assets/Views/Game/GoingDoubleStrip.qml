import QtQuick
import Widgets

// One strip of the going-double popup: the tiles under a discard stack's top, newest next to the stack, scrolling
// sideways when there are more than it can show.
Item {
    id: strip
    property var tiles: []
    property bool towardsLeft: false
    width: 420
    height: 90
    visible: false

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#d9081a12"
        border.color: Theme.gold; border.width: 2
    }
    ListView {
        anchors.fill: parent
        anchors.margins: 10
        orientation: ListView.Horizontal
        layoutDirection: strip.towardsLeft ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: strip.tiles
        delegate: Rectangle {
            readonly property var inks: ["#c8322a", "#2459b8", "#23201c", "#e0a012", "#7a3fb0"]
            width: 50; height: 70; radius: 8
            color: Theme.ivory
            border.color: "#c9b88c"; border.width: 2
            Text {
                visible: !modelData.fakeJoker
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2
                text: modelData.number
                color: parent.inks[Math.max(0, Math.min(4, modelData.colorIndex))]
                font.family: Theme.fontFamily; font.weight: Font.Black; font.pixelSize: 36
            }
            Rectangle {
                visible: !modelData.fakeJoker
                anchors.horizontalCenter: parent.horizontalCenter
                y: 48
                width: 14; height: 14; radius: 7
                color: "transparent"
                border.color: parent.inks[Math.max(0, Math.min(4, modelData.colorIndex))]; border.width: 3
            }
            Text {
                visible: modelData.fakeJoker
                anchors.centerIn: parent
                text: "\u2605"
                color: Theme.gold
                font.pixelSize: 34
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
