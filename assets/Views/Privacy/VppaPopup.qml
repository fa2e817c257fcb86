import QtQuick
import Widgets
import "../Lobby"

// The video-privacy consent over a dimmed screen: the product's name, the terms and one accept button.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item titleText: title
    property Item messageText: message
    property Item acceptButton: accept
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 860
            height: 510

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                width: 760
                height: 60
                color: Theme.gold
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Label {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                width: 760
                height: 250
                text: ""
            }
            UiButton {
                id: accept
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 360
            }
        }
    }
}
