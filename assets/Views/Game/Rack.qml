import QtQuick
import Widgets

// The player's rack: warm wood with two shelves for the tiles, and the two sort buttons and the double button on
// its right; over its top edge, a word about the player's own turn: in its last seconds a red countdown, the rack
// framed in red with it, and what the clock did once it ran out. The art is drawn at 100 pixels a world unit.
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
    property string noticeText: ""
    property bool noticeUrgent: false
    property Item turnNotice: notice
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
    // The rack framed in red while the turn's last seconds run
    Rectangle {
        x: board.x - 6; y: board.y - 6
        width: board.width + 12; height: board.height + 2
        radius: 32
        visible: rack.noticeUrgent
        color: "transparent"
        border.color: Theme.badge; border.width: 8
    }

    // The word about the player's turn, standing on the rack's top edge in the band between the player's own seat,
    // over the rack's left end, and his discard stack, over its right end
    Item {
        id: notice
        property Item label: noticeLabel
        readonly property real bandX: 600
        readonly property real bandWidth: 580
        visible: rack.noticeText !== ""
        width: Math.min(bandWidth, noticeLabel.implicitWidth + 48); height: 66
        x: bandX + (bandWidth - width) / 2; y: -54
        Rectangle {
            x: 0; y: 6
            width: parent.width; height: parent.height
            radius: 33
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 33
            color: rack.noticeUrgent ? Theme.badge : Theme.panelBottom
            border.color: rack.noticeUrgent ? Theme.ivory : Theme.gold; border.width: 4
        }
        Text {
            id: noticeLabel
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            text: rack.noticeText
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            color: Theme.textLight
            font.family: Theme.fontFamily; font.weight: Font.Black
            font.pixelSize: rack.noticeUrgent ? Theme.bodySize : 26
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
