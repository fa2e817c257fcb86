import QtQuick
import Widgets
import "../Game"

// One page of the rules: a heading, a row of tiles that shows the rule, and its text. Only the page in view and its
// neighbours draw their content.
Item {
    id: page
    property bool active: false
    property Item pageTitle: heading
    property Item pageText: body
    // The example under the heading: each tile is [number, colour] with the colours red, blue, black, yellow, or
    // [0, 4] for a star tile, [0, 5] for the wild tile as the rack shows it (its back with a gold star) and [0, 6]
    // for the pile's face-down tile; a tile of number -1 leaves a gap between groups.
    property var tiles: []
    readonly property real tileScale: 0.6
    width: 1040
    height: 470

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
                    width: gap ? 36 : face.width * page.tileScale
                    height: face.height * page.tileScale
                    // Drawn as the table draws it, at the page's size.
                    Tile {
                        id: face
                        visible: !parent.gap
                        scale: page.tileScale
                        transformOrigin: Item.TopLeft
                        number: Math.max(0, modelData[0])
                        colorIndex: Math.min(3, modelData[1])
                        fakeJoker: modelData[1] === 4
                        back: modelData[1] >= 5
                        wild: modelData[1] === 5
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
