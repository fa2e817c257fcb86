import QtQuick
import Widgets

// One page of the rules: a heading, a row of tiles that shows the rule, and its text. Only the page in view and its
// neighbours draw their content.
Item {
    id: page
    property bool active: false
    property Item pageTitle: heading
    property Item pageText: body
    // The example under the heading: each tile is [number, colour] with the colours red, blue, black, yellow, or
    // [0, 4] for a star tile; a tile of number -1 leaves a gap between groups.
    property var tiles: []
    width: 1040
    height: 470

    readonly property var inks: ["#c8322a", "#2459b8", "#23201c", "#e0a012", "#7a3fb0"]

    Item {
        anchors.fill: parent
        visible: page.active
        Label {
            id: heading
            anchors.top: parent.top
            anchors.topMargin: Theme.spacing
            anchors.left: parent.left
            anchors.right: parent.right
            height: 64
            color: Theme.gold
            font.pixelSize: Theme.headingSize - 4
            text: ""
        }
        Row {
            id: example
            anchors.top: heading.bottom
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            height: 116
            spacing: 8
            Repeater {
                model: page.tiles
                Item {
                    readonly property bool gap: modelData[0] < 0
                    width: gap ? 36 : 78
                    height: 112
                    Rectangle {
                        visible: !parent.gap
                        anchors.fill: parent
                        anchors.topMargin: 6
                        radius: 12
                        color: "#59000000"
                    }
                    Rectangle {
                        visible: !parent.gap
                        width: parent.width; height: parent.height - 6
                        radius: 12
                        color: Theme.ivory
                        border.color: modelData[1] === 4 ? Theme.gold : "#c9b88c"
                        border.width: modelData[1] === 4 ? 4 : 2
                        Label {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -6
                            color: page.inks[modelData[1]]
                            font.pixelSize: modelData[0] > 0 ? 48 : 52
                            text: modelData[0] > 0 ? String(modelData[0]) : "\u2605"
                        }
                    }
                }
            }
        }
        Label {
            id: body
            anchors.top: example.bottom
            anchors.topMargin: Theme.spacing * 2
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.spacing * 3
            anchors.rightMargin: Theme.spacing * 3
            anchors.bottomMargin: Theme.spacing
            verticalAlignment: Text.AlignTop
            lineHeight: 1.15
            font.pixelSize: Theme.bodySize - 2
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 20
            elide: Text.ElideNone
            text: ""
        }
    }
}
