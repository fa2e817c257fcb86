import QtQuick
import Widgets

// The loading overlay: the table dimmed, and three ivory tiles that bob in turn.
Item {
    id: overlay
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    width: 1334
    height: 750

    Backdrop {}
    Row {
        anchors.centerIn: parent
        spacing: Theme.spacing * 2
        Repeater {
            model: 3
            Rectangle {
                required property int index
                width: 68; height: 92; radius: 12
                color: Theme.ivory
                border.color: Theme.ivoryShade; border.width: 3
                // Only while shown: a running animation redraws the window every frame, even under a hidden overlay.
                SequentialAnimation on y {
                    running: overlay.visible
                    loops: Animation.Infinite
                    PauseAnimation { duration: index * 160 }
                    NumberAnimation { from: 0; to: -26; duration: 260; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -26; to: 0; duration: 260; easing.type: Easing.InQuad }
                    PauseAnimation { duration: (2 - index) * 160 + 200 }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 22; height: 22; radius: 11
                    color: [Theme.gold, "#c8372d", "#2b5fb3"][index]
                }
            }
        }
    }
}
