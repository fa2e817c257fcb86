import QtQuick
import Widgets
import "../Lobby"

// The age gate over a dimmed screen: the range panel (the question, up to four ranges, approve) or the waiting panel
// (the player's id, the countdown, the button that offers the ranges again), with the privacy links below.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item popup: frame
    property Item titleText: title
    property Item questionText: question
    property Item approveRequiredPopup: rangePanel
    property Item waitingPopup: waitingPanel
    property Item rangeButton0: range0
    property Item rangeButton1: range1
    property Item rangeButton2: range2
    property Item rangeButton3: range3
    property Item approveButton: approve
    property Item waitingText: waitingMessage
    property Item playerId: player
    property Item countdownText: countdown
    property Item updateButton: update
    property Item privacyButton: privacy
    property Item termsButton: terms
    property Item supportButton: support
    property Item deleteButton: remove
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
            width: 1100
            height: 670

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 820
                height: 60
                color: Theme.gold
                font.pixelSize: Theme.headingSize
                text: ""
            }

            Item {
                id: rangePanel
                anchors.left: parent.left
                anchors.right: parent.right
                y: 70
                height: 420
                Label {
                    id: question
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 820
                    height: 80
                    text: ""
                }
                // The ranges stand in one row; the row centres on those that are offered.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 130
                    spacing: Theme.spacing
                    UiButton { id: range0; width: 220; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                    UiButton { id: range1; width: 220; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                    UiButton { id: range2; width: 220; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                    UiButton { id: range3; width: 220; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                }
                UiButton {
                    id: approve
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 360
                    disabledSprite: "Art/Buttons/Gray.svg"
                }
            }

            Item {
                id: waitingPanel
                visible: false
                anchors.left: parent.left
                anchors.right: parent.right
                y: 70
                height: 420
                Label {
                    id: waitingMessage
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 820
                    height: 120
                    text: ""
                }
                Label {
                    id: countdown
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 130
                    width: 820
                    height: 70
                    color: Theme.goldLight
                    text: ""
                }
                Label {
                    id: player
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 205
                    width: 820
                    height: 50
                    color: Theme.textMuted
                    font.pixelSize: Theme.captionSize
                    text: ""
                }
                UiButton {
                    id: update
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 360
                    disabledSprite: "Art/Buttons/Gray.svg"
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                spacing: Theme.spacing / 2
                UiButton { id: privacy; width: 220; height: 80; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                UiButton { id: terms; width: 220; height: 80; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                UiButton { id: support; width: 220; height: 80; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                UiButton { id: remove; width: 320; height: 80; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            }
        }
    }
}
