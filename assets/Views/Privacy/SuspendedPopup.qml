import QtQuick
import Widgets
import "../Lobby"

// The notice of a suspended account: what happened and the player's maker id, grey label first. No button: the
// account cannot be played.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item titleText: title
    property Item messageText: message
    property Item vyidLabel: label
    property Item vyidText: vyid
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
            height: 430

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
                height: 200
                text: ""
            }
            // The id on an ivory slip, so that the grey of its label reads as grey.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacing
                width: idLine.width + 3 * Theme.spacing
                height: idLine.height + Theme.spacing
                radius: height / 2
                color: Theme.ivory
                Row {
                    id: idLine
                    anchors.centerIn: parent
                    spacing: Theme.spacing / 2
                    Label { id: label; color: "#5B5B5B"; wrapMode: Text.NoWrap; text: "" }
                    Label { id: vyid; color: Theme.textDark; wrapMode: Text.NoWrap; text: "" }
                }
            }
        }
    }
}
