import QtQuick
import Widgets
import "../Lobby"

// The player's id and privacy PIN, to quote to the privacy service, with a close button.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item titleText: title
    property Item messageText: message
    property Item vyidLabel: idLabel
    property Item vyidText: idValue
    property Item pinLabel: pinLabelText
    property Item pinText: pinValue
    property Item closeButton: close
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 820
            height: 450

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                width: 700
                height: 60
                color: Theme.gold
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Label {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                width: 700
                height: 130
                text: ""
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 220
                columns: 2
                columnSpacing: Theme.spacing * 2
                rowSpacing: Theme.spacing
                Label { id: idLabel; width: 300; horizontalAlignment: Text.AlignRight; color: Theme.textMuted; text: "" }
                Label { id: idValue; width: 300; horizontalAlignment: Text.AlignLeft; text: "" }
                Label { id: pinLabelText; width: 300; horizontalAlignment: Text.AlignRight; color: Theme.textMuted; text: "" }
                Label { id: pinValue; width: 300; horizontalAlignment: Text.AlignLeft; color: Theme.goldLight; text: "" }
            }
        }
        UiButton {
            id: close
            anchors.horizontalCenter: frame.right
            anchors.horizontalCenterOffset: -20
            anchors.verticalCenter: frame.top
            anchors.verticalCenterOffset: 20
            width: 96; height: 96
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
