import QtQuick
import Widgets

// The Vured mode's message popup: the generic popup in the mode's violet and gold, with its star.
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
    Item {
        id: frame
        anchors.centerIn: parent
        width: 780
        height: Math.max(400, message.implicitHeight + buttons.height + 150)

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: Theme.shadowOffset
            anchors.bottomMargin: -Theme.shadowOffset
            radius: Theme.panelRadius
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.panelRadius
            border.color: Theme.gold
            border.width: Theme.panelBorder
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#5b2a8c" }
                GradientStop { position: 1.0; color: "#2a1046" }
            }
        }
        Image {
            id: star
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            source: "../../Art/Vured/Logo.svg"
            sourceSize.height: 120
        }
        Label {
            id: message
            anchors.top: star.bottom
            anchors.topMargin: Theme.spacing
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing * 3
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 3
            anchors.bottom: buttons.top
            anchors.bottomMargin: Theme.spacing
            text: ""
        }
        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing * 2
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing * 2
            UiButton { id: left; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            UiButton { id: right }
        }
        // During the player's own turn, what it has left, on the frame's top rim beside the star; it opens with the
        // frame.
        TurnClock {
            id: clock
            anchors.left: parent.horizontalCenter
            anchors.leftMargin: 90
            anchors.verticalCenter: parent.top
        }
    }
}
