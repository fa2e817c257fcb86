import QtQuick
import Widgets

// One tile: ivory face with a large numeral in its colour, the fake joker's star, or the green back; the wild tile,
// which the rack shows by its back, wears a gold frame and a gold star on that back, so that it never passes for a
// tile of the pile; a Vured tile of the timed mode wears a gold rim and a star in its corner. C++ sets every property below; the marks are drawn
// over the face. A covered tile, which lies under another just like it, draws no face: the one above hides it. Its
// shadow and edge still show, as they add to those of the tiles above.
Item {
    id: tile
    property int number: 1
    property int colorIndex: 0
    property bool back: false
    property bool wild: false
    property bool fakeJoker: false
    property bool selected: false
    property bool picked: false
    property bool joinable: false
    property bool pick: false
    property bool vured: false
    property bool covered: false
    readonly property var inks: ["#c8322a", "#2459b8", "#23201c", "#e0a012", "#7a3fb0"]
    readonly property color ink: inks[Math.max(0, Math.min(4, colorIndex))]
    width: 136
    height: 184

    // Soft shadow under the tile
    Rectangle {
        x: 4; y: 10
        width: parent.width - 4; height: parent.height - 8
        radius: 18
        color: "#59000000"
    }
    // The tile's edge, darker ivory, shows below the face like a real tile's depth
    Rectangle {
        id: body
        width: parent.width - 4; height: parent.height - 6
        radius: 18
        readonly property bool wildBack: tile.back && tile.wild
        color: wildBack ? Theme.goldDark : (tile.back ? "#0c4a2c" : Theme.ivoryShade)
        border.color: tile.selected || wildBack ? Theme.gold : (tile.back ? "#082f1c" : "#c9b88c")
        border.width: tile.selected ? 6 : (wildBack ? 5 : 2)
    }
    Rectangle {
        id: face
        visible: !tile.covered
        x: 3; y: 3
        width: body.width - 6; height: body.height - 12
        radius: 15
        gradient: Gradient {
            GradientStop { position: 0.0; color: body.wildBack ? "#2a1a4d" : (tile.back ? "#1f7a4b" : "#fffdf6") }
            GradientStop { position: 1.0; color: body.wildBack ? "#160d2e" : (tile.back ? "#145a36" : Theme.ivory) }
        }
        // Back: a gold diamond pattern
        Repeater {
            model: tile.back && !tile.wild ? 3 : 0
            Rectangle {
                x: face.width / 2 - 22; y: 28 + index * 44
                width: 44; height: 44
                rotation: 45
                color: "transparent"
                border.color: Theme.gold; border.width: 3
                radius: 4
            }
        }
        // The wild tile's back: a gold frame inside the rim and a large gold star on a night-blue ground
        Rectangle {
            visible: body.wildBack
            anchors.fill: parent
            anchors.margins: 8
            radius: 10
            color: "transparent"
            border.color: Theme.goldLight; border.width: 3
        }
        Text {
            visible: body.wildBack
            anchors.centerIn: parent
            text: "\u2605"
            color: Theme.goldLight
            style: Text.Outline; styleColor: Theme.goldDark
            font.pixelSize: 104
        }
        Text {
            visible: !tile.back && !tile.fakeJoker
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: tile.number
            color: tile.ink
            font.family: Theme.fontFamily; font.weight: Font.Black; font.pixelSize: 100
        }
        // A little mark of the colour under the numeral, so that colours never depend on hue alone
        Rectangle {
            visible: !tile.back && !tile.fakeJoker
            anchors.horizontalCenter: parent.horizontalCenter
            y: 128
            width: 30; height: 30; radius: 15
            color: "transparent"
            border.color: tile.ink; border.width: 5
        }
        // The fake joker: a gold star on a dark medallion
        Rectangle {
            visible: tile.fakeJoker && !tile.back
            anchors.centerIn: parent
            width: 96; height: 96; radius: 48
            color: "#3b2914"
            border.color: Theme.gold; border.width: 5
            Text {
                anchors.centerIn: parent
                text: "\u2605"
                color: Theme.goldLight
                font.pixelSize: 70
            }
        }
    }
    // A Vured tile: worth a star to the table's multiplier when it is played
    Rectangle {
        visible: tile.vured && !tile.back
        anchors.fill: body
        radius: 18
        color: "transparent"
        border.color: Theme.gold; border.width: 7
    }
    Rectangle {
        visible: tile.vured && !tile.back
        x: body.width - 46; y: -8
        width: 50; height: 50; radius: 25
        color: "#3b2914"
        border.color: Theme.gold; border.width: 3
        Text {
            anchors.centerIn: parent
            text: "\u2605"
            color: Theme.goldLight
            font.pixelSize: 36
        }
    }
    // The tile that came into the rack last
    Rectangle {
        visible: tile.picked
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        width: 34; height: 14; radius: 7
        color: Theme.gold
        border.color: Theme.goldDark; border.width: 2
    }
    // A tile that would join a set shown on the table
    Rectangle {
        visible: tile.joinable
        anchors.fill: body
        radius: 18
        color: "transparent"
        border.color: "#7fe0a0"; border.width: 6
    }
    // The handle by which a whole set is picked up
    Rectangle {
        visible: tile.pick
        anchors.right: parent.right; anchors.rightMargin: -10
        anchors.verticalCenter: parent.verticalCenter
        width: 26; height: 70; radius: 13
        color: Theme.gold
        border.color: Theme.goldDark; border.width: 2
    }
}
