import QtQuick
import Widgets

// The table's info bar: a gold-rimmed strip that slides in from the left with one short text and out again, fading
// in as it comes and out as it goes. It rests in the middle of the table, under the top seat and the safe's caption
// and above the draw pile, between the inner edges of the two top discard stacks: no tile, seat or caption is ever
// under it at rest, at any screen shape. Nothing cuts it on the way: a clipped lane showed a hard edge in the felt.
Item {
    id: root
    property bool fillsCanvas: true
    property Item bar: strip
    property Item messageText: message
    width: 1334
    height: 750

    Item {
        id: lane
        // The top stacks' inner edges lie left of 300 and right of 1034 at every laid-out shape.
        x: 300
        width: 734
        height: 110
        // The table follows the screen's height: the gap between the top row and the pile does too.
        y: Math.round(root.height * 0.225 - height / 2)

        // What slides: from the lane's left edge to the text's pill, which rests in the lane's middle. A slide by
        // its own width thus starts and ends with the pill just out of sight.
        Item {
            id: strip
            x: 0
            width: lane.width / 2 + pill.width / 2
            height: pill.height
            anchors.verticalCenter: parent.verticalCenter
            visible: false

            Item {
                id: pill
                x: lane.width / 2 - width / 2
                // As wide as the text, up to 460 (well inside the lane); a longer text takes a second line.
                width: Math.min(460, Math.max(240, message.implicitWidth + 2 * (Theme.spacing + 12)))
                // The text's own height decides the pill's, never the other way round: a text held to the pill's
                // height would be cut to one line before it could ask for a second.
                height: Math.max(64, message.implicitHeight + 2 * Theme.spacing)

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 6
                    anchors.bottomMargin: -6
                    radius: height / 2
                    color: Theme.shadow
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    border.color: Theme.gold
                    border.width: 3
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.panelTop }
                        GradientStop { position: 1.0; color: Theme.panelBottom }
                    }
                }
                Label {
                    id: message
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: Theme.spacing + 12
                    anchors.rightMargin: Theme.spacing + 12
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    font.pixelSize: Theme.captionSize + 2
                    text: ""
                }
            }
        }
    }
}
