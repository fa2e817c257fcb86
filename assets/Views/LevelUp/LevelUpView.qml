import QtQuick
import Widgets

// The level-up popup over a dimmed table: the player's congratulation, the old and the new level in two badges,
// the prize in chips, the player's VIP grade with its level-up bonus, and the collect button.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property real gain: 1
    property Item popupWrapper: frame
    property Item congratsText: congrats
    property Item levelUpText: levelUp
    property Item startLevelText: startLevel
    property Item endLevelText: endLevel
    property Item chipAmountText: chips
    property Item collectButton: collect
    property Item percentageText: percentage
    property Item gradeText: grade
    property Item gradeIcon: gem
    property Item vipCaption: vipTitle
    width: 1334
    height: 750

    Backdrop {}
    PopupFrame {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: 760
        height: 500
        Label {
            id: congrats
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            color: Theme.gold
            font.pixelSize: Theme.headingSize - 6
            wrapMode: Text.NoWrap
            text: ""
        }
        Label {
            id: levelUp
            anchors.top: congrats.bottom
            anchors.topMargin: 4
            anchors.left: parent.left
            anchors.right: parent.right
            font.pixelSize: Theme.captionSize
            text: ""
        }
        Row {
            id: levels
            anchors.top: levelUp.bottom
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing * 2
            Rectangle {
                width: 110; height: 110; radius: 55
                color: "#30000000"
                border.color: Theme.ivoryShade; border.width: 3
                Label { id: startLevel; anchors.centerIn: parent; font.pixelSize: Theme.headingSize; text: "" }
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                text: "\u2192"
            }
            Rectangle {
                width: 110; height: 110; radius: 55
                color: "#40e5b34c"
                border.color: Theme.gold; border.width: 4
                scale: 0.6 + 0.4 * popup.gain
                Label { id: endLevel; anchors.centerIn: parent; color: Theme.goldLight; font.pixelSize: Theme.headingSize; text: "" }
            }
        }
        Row {
            id: prize
            anchors.top: levels.bottom
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing / 2
            opacity: popup.gain
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg")
                sourceSize.height: 48
            }
            Label { id: chips; anchors.verticalCenter: parent.verticalCenter; color: Theme.goldLight; font.pixelSize: Theme.headingSize - 6; text: "" }
        }
        Rectangle {
            id: vip
            anchors.top: prize.bottom
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 78
            radius: 20
            color: "#30000000"
            Rectangle {
                id: gem
                property int gradeIndex: 0
                x: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: 50; height: 50
                rotation: 45
                radius: 8
                // Bronze, gold, platinum, emerald, diamond, ruby, blue diamond.
                color: ["#c27a3a", "#e5b34c", "#cfd8dc", "#2fa36b", "#7fd3f5", "#d9453a", "#3f7fd1"][Math.max(0, Math.min(6, gradeIndex))]
                border.color: Theme.ivory; border.width: 3
            }
            Column {
                anchors.left: gem.right
                anchors.leftMargin: Theme.spacing * 1.5
                anchors.right: percentage.left
                anchors.verticalCenter: parent.verticalCenter
                Label { id: grade; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.NoWrap; font.pixelSize: Theme.captionSize; text: "" }
                Label { id: vipTitle; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.NoWrap; color: Theme.textMuted; font.pixelSize: Theme.captionSize - 4; text: "" }
            }
            Label {
                id: percentage
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                color: Theme.goldLight
                font.pixelSize: Theme.bodySize
                text: ""
            }
        }
    }
    UiButton {
        id: collect
        width: 320
        anchors.horizontalCenter: frame.horizontalCenter
        anchors.verticalCenter: frame.bottom
    }
}
