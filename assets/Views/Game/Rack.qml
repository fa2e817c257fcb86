import QtQuick
import Widgets

// The player's rack: warm wood with two shelves for the tiles, and the two sort buttons and the double button on
// its right. The art is drawn at 100 pixels a world unit.
Item {
    id: rack
    property Item runSortButton: runSort
    property Item pairSortButton: pairSort
    property Item doubleButton: doubleButtonItem
    property real rackWidth: 11.9
    property real rackHeight: 2.3
    property real marginBetweenRows: 0.08
    property bool sortButtonsShown: true
    property bool doubleShown: true
    property string doubleText: ""
    width: 1190 + 2 * 150
    height: 250

    Item {
        id: board
        x: 150; y: 5
        width: 1190; height: 240
        Rectangle {
            x: 6; y: 14
            width: parent.width - 6; height: parent.height - 8
            radius: 26
            color: "#66000000"
        }
        Rectangle {
            width: parent.width; height: parent.height - 10
            radius: 26
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.woodLight }
                GradientStop { position: 0.55; color: Theme.wood }
                GradientStop { position: 1.0; color: "#6b4120" }
            }
            border.color: "#5a3517"; border.width: 4
            // Two shelves
            Repeater {
                model: 2
                Rectangle {
                    x: 16; y: 100 + index * 118
                    width: parent.width - 32; height: 12; radius: 6
                    color: "#4d2c12"
                    Rectangle { x: 0; y: -3; width: parent.width; height: 3; radius: 2; color: "#d39a5c" }
                }
            }
        }
    }
    SortButton {
        id: runSort
        x: 8; y: 30
        visible: rack.sortButtonsShown
        label: "1 2 3"
    }
    SortButton {
        id: pairSort
        x: 8; y: 140
        visible: rack.sortButtonsShown
        label: "7 7"
    }
    SortButton {
        id: doubleButtonItem
        x: rack.width - 142; y: 85
        visible: rack.sortButtonsShown && rack.doubleShown
        label: rack.doubleText
    }

    component SortButton: Rectangle {
        property string label
        width: 134; height: 92; radius: 22
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 1.0; color: Theme.gold }
        }
        border.color: Theme.goldDark; border.width: 4
        Text {
            anchors.centerIn: parent
            text: parent.label
            color: Theme.textDark
            font.family: Theme.fontFamily; font.weight: Font.Black; font.pixelSize: 30
        }
    }
}
