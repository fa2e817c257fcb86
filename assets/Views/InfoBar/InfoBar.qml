import QtQuick
import Widgets

// The table's info bar: a gold-rimmed strip at the top that slides in from the left with one short text and out
// again. It rests right of the top-left discard stack, over bare felt, so that it hides no tile.
Item {
    id: root
    property Item bar: strip
    property Item messageText: message
    width: 1334
    height: 750

    Item {
        id: strip
        x: 262
        y: 118
        // As wide as the text up to the safe's panel; a longer text takes a second line.
        width: Math.min(530, Math.max(420, message.implicitWidth + 4 * Theme.spacing + 40))
        height: Math.max(72, message.contentHeight + 2 * Theme.spacing)
        visible: false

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
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing * 2 + 20
            anchors.rightMargin: Theme.spacing * 2 + 20
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.captionSize + 2
            text: ""
        }
    }
}
