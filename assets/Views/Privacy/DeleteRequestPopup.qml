import QtQuick
import Widgets
import "../Lobby"

// The notice of an account whose deletion was asked for, with the button to the deletion page.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item titleText: title
    property Item messageText: message
    property Item controlButton: control
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 820
            height: 450

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                width: 720
                height: 60
                color: Theme.gold
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Label {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                width: 720
                height: 190
                text: ""
            }
            UiButton {
                id: control
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 420
            }
        }
    }
}
