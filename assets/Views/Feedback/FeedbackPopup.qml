import QtQuick
import Widgets
import "../Lobby"

// The feedback popup: the reply address, the message, and cancel and send below the panel.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item emailField: email
    property Item messageField: message
    property Item emailHint: emailPlaceholder
    property Item messageHint: messagePlaceholder
    // What a refused send says is missing.
    property Item hintText: refusal
    property Item sendButton: send
    // The send button's text while the report may go.
    property color sendColor: Theme.goldLight
    property Item cancelButton: cancel
    property Item turnClock: clock
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 900
            // The panel's inside begins and ends a rim and two spacings in; the buttons sit on its bottom rim.
            height: 540

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 700
                height: 60
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Rectangle {
                id: emailBox
                x: 50
                y: 72
                width: parent.width - 100
                height: 80
                radius: 20
                color: email.readOnly ? Theme.ivoryShade : Theme.ivory
                border.color: email.activeFocus ? Theme.gold : Theme.goldDark
                border.width: 3
                TextInput {
                    id: email
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing * 1.5
                    anchors.rightMargin: Theme.spacing * 1.5
                    verticalAlignment: TextInput.AlignVCenter
                    color: Theme.textDark
                    font.family: Theme.fontFamily
                    font.weight: Theme.fontWeight
                    font.pixelSize: Theme.bodySize
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    maximumLength: 120
                    clip: true
                }
                Label {
                    id: emailPlaceholder
                    anchors.fill: email
                    horizontalAlignment: Text.AlignLeft
                    color: "#8a7a5c"
                    visible: email.text.length === 0
                    text: ""
                }
            }
            Rectangle {
                x: 50
                y: 168
                width: parent.width - 100
                height: 190
                radius: 20
                color: Theme.ivory
                border.color: message.activeFocus ? Theme.gold : Theme.goldDark
                border.width: 3
                clip: true
                TextEdit {
                    id: message
                    anchors.fill: parent
                    anchors.margins: Theme.spacing * 1.5
                    color: Theme.textDark
                    font.family: Theme.fontFamily
                    font.weight: Theme.fontWeight
                    font.pixelSize: Theme.bodySize
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                }
                Label {
                    id: messagePlaceholder
                    anchors.left: message.left
                    anchors.right: message.right
                    anchors.top: message.top
                    height: 48
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                    color: "#8a7a5c"
                    visible: message.text.length === 0
                    text: ""
                }
            }
            Label {
                id: refusal
                anchors.horizontalCenter: parent.horizontalCenter
                y: 372
                width: parent.width - 100
                height: 64
                color: Theme.goldLight
                font.pixelSize: Theme.captionSize
                verticalAlignment: Text.AlignTop
                wrapMode: Text.WordWrap
                visible: false
                text: ""
            }
        }
        Row {
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            spacing: Theme.spacing * 2
            UiButton {
                id: cancel
                width: 280
                sprite: "Art/Buttons/Red.svg"
                pressedSprite: "Art/Buttons/RedPressed.svg"
                icon: "Art/Icons/Close.svg"
            }
            UiButton {
                id: send
                width: 320
            }
        }
        // Opened from the table during the player's own turn: what the turn has left, on the frame's top rim.
        TurnClock {
            id: clock
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.top
        }
    }
}
