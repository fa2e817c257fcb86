import QtQuick
import Widgets

// The time-bonus chest at the right, under the stake and right of the top-right stack, where neither the menu's
// panel nor the info bar reach at any screen shape: the chest with its countdown and progress line; a tap opens the
// list of stages below it, or claims the prize when the chest is open.
Item {
    id: view
    property bool fillsCanvas: true
    property real moveDuration: 0.8
    property Item chestButton: chest
    property Item chestRemainingTime: countdown
    property Item chestRemainingLine: line
    property Item openChest: openPicture
    property Item closedChest: closedPicture
    property Item disabledChest: disabledPicture
    property Item chestListArea: list
    property Item row0: stage0
    property Item row1: stage1
    property Item row2: stage2
    property Item row3: stage3
    property Item row4: stage4
    property Item row5: stage5
    property Item chips: flyingChips
    property Item moveChipText: movingAmount
    property Item moveChipStart: movingAmountHome
    width: 1334
    height: 750

    UiButton {
        id: chest
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 116
        width: 112
        height: 114
        sprite: ""
        pressedSprite: ""

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: "#59000000"
            border.color: "#66f8dc85"
            border.width: 2
        }
        Image {
            id: closedPicture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            source: "../../Art/TimeBonus/ChestClosed.svg"
            sourceSize.width: 80
        }
        Image {
            id: openPicture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            source: "../../Art/TimeBonus/ChestOpen.svg"
            sourceSize.width: 80
        }
        Image {
            id: disabledPicture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            source: "../../Art/TimeBonus/ChestDisabled.svg"
            sourceSize.width: 80
        }
        Label {
            id: countdown
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: parent.width - 8
            height: 28
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            style: Text.Outline; styleColor: "#99000000"
            text: ""
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            width: parent.width - 24
            height: 8
            radius: 4
            color: "#66000000"
            Rectangle {
                id: line
                property real fill: 0
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * Math.max(0, Math.min(1, fill))
                height: parent.height
                radius: 4
                color: Theme.gold
            }
        }
    }

    Rectangle {
        id: list
        x: chest.x + chest.width - width
        width: 372
        height: stages.height + 32
        y: chest.y + chest.height + 12
        radius: 22
        color: Theme.panelBottom
        border.color: Theme.gold
        border.width: 3

        Column {
            id: stages
            anchors.centerIn: parent
            spacing: 6
            TimeBonusRow { id: stage0 }
            TimeBonusRow { id: stage1 }
            TimeBonusRow { id: stage2 }
            TimeBonusRow { id: stage3 }
            TimeBonusRow { id: stage4 }
            TimeBonusRow { id: stage5 }
        }
    }

    Image {
        id: flyingChips
        width: 56
        height: 56
        source: "../../Art/TimeBonus/Chip.svg"
        sourceSize.width: 56
        Image {
            x: 18; y: -14
            width: 48; height: 48
            source: "../../Art/TimeBonus/Chip.svg"
            sourceSize.width: 48
        }
    }

    // A prize's amount that can fly from the chest to a point and fade there.
    Item { id: movingAmountHome; x: chest.x; y: chest.y + chest.height; width: 1; height: 1 }
    Label {
        id: movingAmount
        x: movingAmountHome.x
        y: movingAmountHome.y
        wrapMode: Text.NoWrap
        color: Theme.goldLight
        style: Text.Outline
        styleColor: "#aa000000"
        text: ""
    }
}
