import QtQuick
import Widgets

// Shown while the game server restarts: a message and a bar that fills until the next try to reconnect.
Item {
    id: notice
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item slider: bar
    property Item messageLabel: message
    width: 1334
    height: 750

    Backdrop {}
    PopupFrame {
        anchors.centerIn: parent
        width: 760
        height: 360
        Label {
            id: message
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: track.top
            anchors.bottomMargin: Theme.spacing
        }
        Rectangle {
            id: track
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 36; radius: 18
            color: Theme.feltDark
            border.color: Theme.goldDark; border.width: 3
            Rectangle {
                id: bar
                property real value: 0
                x: 4; y: 4
                height: parent.height - 8
                width: Math.max(height, (parent.width - 8) * Math.min(1, Math.max(0, value)))
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldLight }
                    GradientStop { position: 1.0; color: Theme.gold }
                }
            }
        }
    }
}
