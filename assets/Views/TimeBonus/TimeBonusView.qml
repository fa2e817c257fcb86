import QtQuick
import Widgets

// The time-bonus chest at the right, under the stake and right of the top-right stack, where neither the menu's
// panel nor the info bar reach at any screen shape: the chest with its countdown and progress line; a tap opens the
// strip of stages beside it, or claims the prize when the chest is open.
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

    // The stages open as a strip across the top, left of the chest: over the stake and the safe, above the right-hand
    // stacks, and short of the top seat's rack while there are four stages or fewer; a longer list narrows its cards
    // and may reach over the rack, never over the top seat's name plate.
    Rectangle {
        id: list
        readonly property int shown: [stage0, stage1, stage2, stage3, stage4, stage5].filter(r => r.visible).length
        readonly property real room: chest.x - 10 - 570
        readonly property real cardWidth: Math.min(96, (room - 2 * stages.padding
                                                        - Math.max(0, shown - 1) * stages.spacing) / Math.max(1, shown))
        x: chest.x - 10 - width
        y: 4
        width: stages.width
        height: stages.height
        radius: 18
        color: Theme.panelBottom
        border.color: Theme.gold
        border.width: 3

        Row {
            id: stages
            padding: 6
            spacing: 6
            TimeBonusRow { id: stage0; width: list.cardWidth }
            TimeBonusRow { id: stage1; width: list.cardWidth }
            TimeBonusRow { id: stage2; width: list.cardWidth }
            TimeBonusRow { id: stage3; width: list.cardWidth }
            TimeBonusRow { id: stage4; width: list.cardWidth }
            TimeBonusRow { id: stage5; width: list.cardWidth }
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
