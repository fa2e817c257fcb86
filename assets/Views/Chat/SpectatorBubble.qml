import QtQuick
import Widgets

// The spectators' speech bubble, under the table menu at the top left: the line grows the bubble, whose tail points
// up to the spectators' corner.
Item {
    id: root
    property Item bubble: balloon
    property Item bubbleText: line
    property Item giftAnchor: corner
    width: 1334
    height: 750

    // The spectators' corner, where the tail points and their gifts set off.
    Item { id: corner; x: 40; y: 96; width: 44; height: 44 }

    Item {
        id: balloon
        x: 40
        y: 140
        width: line.implicitWidth + 2 * Theme.spacing
        height: line.implicitHeight + Theme.spacing * 1.5
        visible: false
        Rectangle {
            x: 24; y: -10
            width: 22; height: 22
            rotation: 45
            color: Theme.ivory
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.ivory
            border.color: Theme.ivoryShade
            border.width: 2
        }
        Label {
            id: line
            anchors.centerIn: parent
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignLeft
            color: Theme.textDark
            font.pixelSize: Theme.captionSize
            text: ""
        }
    }
}
