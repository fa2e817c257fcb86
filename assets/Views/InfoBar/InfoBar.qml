import QtQuick
import Widgets

// The table's info bar: a gold-rimmed strip at the top left that slides in with one short text and out again.
Item {
    id: root
    property Item bar: strip
    property Item messageText: message
    width: 1334
    height: 750

    Item {
        id: strip
        x: 0
        y: 118
        width: Math.min(720, Math.max(420, message.implicitWidth + 4 * Theme.spacing + 40))
        height: 72
        visible: false

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            anchors.leftMargin: -40
            radius: height / 2
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -40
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
            anchors.leftMargin: Theme.spacing * 2
            anchors.rightMargin: Theme.spacing * 2
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.captionSize + 2
            text: ""
        }
    }
}
