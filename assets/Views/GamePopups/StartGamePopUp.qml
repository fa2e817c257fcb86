import QtQuick
import Widgets

// The popup between hands, over the middle of the table: what the table waits for, the stake, the safe with its
// rule and the house commission, the leave button and, for the table's owner, the start button.
Item {
    id: popup
    property bool fillsCanvas: true
    // Over the middle of the table only: the seats around it stay free, so that a waiting player can invite
    property bool takesAllInput: false
    property bool hasOpenCloseAnim: true
    property Item popupWrapper: frame
    property Item infoText: info
    property Item leaveButton: leave
    property Item startButton: start
    property Item stakeCaption: stakeTitle
    property Item stakeText: stake
    property Item potCaption: potTitle
    property Item potText: pot
    property Item commissionText: commission
    property Item potRuleText: potRule
    property Item safeBackground: safePlate
    property Item emptyLayout: noSafe
    property real wrapperY: 105
    width: 1334
    height: 750

    PopupFrame {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        // 105 at the narrowest screen, up to 130 at the widest: the higher, the further up the popup stands
        anchors.verticalCenterOffset: 65 - popup.wrapperY
        width: 720
        height: 330
        Label {
            id: info
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 52
            color: Theme.goldLight
            font.pixelSize: Theme.bodySize
            text: ""
        }
        Row {
            id: figures
            anchors.top: info.bottom
            anchors.topMargin: Theme.spacing / 2
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing * 2
            Rectangle {
                width: 200
                height: 76
                radius: 18
                color: "#30000000"
                border.color: "#55f8dc85"
                border.width: 2
                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    Label { id: stakeTitle; width: parent.width; color: Theme.textMuted; font.pixelSize: Theme.captionSize - 2; text: "" }
                    Label { id: stake; width: parent.width; font.pixelSize: Theme.bodySize; text: "" }
                }
            }
            Item {
                width: 200
                height: 76
                Rectangle {
                    id: safePlate
                    anchors.fill: parent
                    radius: 18
                    color: "#40e5b34c"
                    border.color: Theme.gold
                    border.width: 2
                    Column {
                        anchors.centerIn: parent
                        width: parent.width
                        Label { id: potTitle; width: parent.width; color: Theme.textMuted; font.pixelSize: Theme.captionSize - 2; text: "" }
                        Label { id: pot; width: parent.width; color: Theme.goldLight; font.pixelSize: Theme.bodySize; text: "" }
                    }
                }
                Item { id: noSafe; anchors.fill: parent; visible: false }
            }
        }
        Label {
            id: potRule
            anchors.top: figures.bottom
            anchors.topMargin: Theme.spacing / 2
            anchors.left: parent.left
            anchors.right: parent.right
            font.pixelSize: Theme.captionSize - 2
            color: Theme.textMuted
            text: ""
        }
        Label {
            id: commission
            anchors.top: potRule.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            font.pixelSize: Theme.captionSize - 4
            color: Theme.textMuted
            text: ""
        }
    }
    Row {
        anchors.horizontalCenter: frame.horizontalCenter
        anchors.top: frame.bottom
        anchors.topMargin: -Theme.buttonHeight / 2
        spacing: Theme.spacing * 2
        UiButton {
            id: leave
            width: 260
            visible: false
            sprite: "Art/Buttons/Red.svg"
            pressedSprite: "Art/Buttons/RedPressed.svg"
        }
        UiButton {
            id: start
            width: 260
            visible: false
        }
    }
}
