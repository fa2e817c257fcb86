import QtQuick
import Widgets

// The generic message popup: a message and up to two buttons over a dimmed table.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item background: backdrop
    property Item contentParent: frame
    property Item messageLabel: message
    property Item leftButton: left
    property Item rightButton: right
    property Item turnClock: clock
    // The button that the back key presses, which the view chooses
    property Item closeButton: null
    width: 1334
    height: 750

    Backdrop { id: backdrop }
    PopupFrame {
        id: frame
        anchors.centerIn: parent
        width: 780
        height: Math.max(380, message.implicitHeight + buttons.height + 5 * Theme.spacing + 2 * Theme.panelBorder)
        Label {
            id: message
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: buttons.top
            anchors.bottomMargin: Theme.spacing
            text: ""
        }
        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing * 2
            UiButton { id: left; sprite: "Art/Buttons/Gray.svg" }
            UiButton { id: right }
        }
        // During the player's own turn, what it has left, on the frame's top rim; it opens with the frame.
        TurnClock {
            id: clock
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            anchors.verticalCenterOffset: -(Theme.panelBorder + Theme.spacing * 2)
        }
    }
}
