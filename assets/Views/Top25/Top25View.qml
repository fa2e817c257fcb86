import QtQuick
import Widgets
import "../Lobby"
import "../Leaderboard"

// The weekly top lists: three tabs (this week with the time left, last week, the rules) over three ranked lists.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item closeButton: close
    property Item tab0: currentTab
    property Item tab1: previousTab
    property Item tab2: rulesTab
    property Item currentPanel: current
    property Item previousPanel: previous
    property Item rulesPanel: rules
    property Item countdownText: countdown
    property Item rulesText: rulesBody
    property Item current0: currentTournament
    property Item current1: currentSafe
    property Item current2: currentChips
    property Item previous0: previousTournament
    property Item previous1: previousSafe
    property Item previous2: previousChips
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: Theme.feltDark }
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        Label {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 800
            height: 64
            color: Theme.goldLight
            font.pixelSize: Theme.headingSize
            text: ""
        }
        UiButton {
            id: close
            x: parent.width - 120
            y: 14
            width: 96; height: 96
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            spacing: Theme.spacing
            SectionToggle { id: currentTab; width: 300 }
            SectionToggle { id: previousTab; width: 300 }
            SectionToggle { id: rulesTab; width: 300 }
        }

        Item {
            id: current
            x: 40
            y: 196
            width: parent.width - 80
            height: 530
            Label {
                id: countdown
                property bool lastDay: false
                width: parent.width
                height: 44
                color: lastDay ? Qt.rgba(0, 1, 0, 1) : "white"
                font.pixelSize: Theme.captionSize
                wrapMode: Text.NoWrap
                text: ""
            }
            Row {
                y: 52
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Top25List { id: currentTournament; height: 470 }
                Top25List { id: currentSafe; height: 470 }
                Top25List { id: currentChips; height: 470 }
            }
        }
        Item {
            id: previous
            x: 40
            y: 196
            width: parent.width - 80
            height: 530
            Row {
                y: 52
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Top25List { id: previousTournament; height: 470 }
                Top25List { id: previousSafe; height: 470 }
                Top25List { id: previousChips; height: 470 }
            }
        }
        PopupFrame {
            id: rules
            x: 120
            y: 200
            width: parent.width - 240
            height: 510
            Label {
                id: rulesBody
                anchors.fill: parent
                anchors.margins: 40
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                elide: Text.ElideNone
                textFormat: Text.RichText
                font.pixelSize: Theme.captionSize
                text: ""
            }
        }
    }
}
