import QtQuick
import Widgets
import "../Lobby"

// The race lobby under the top bar: the way back with the title, the final prize, the lives and the rules along the
// top; the ladder of steps; the join buttons or the play button below it; and the final chest's stage, over deep
// felt. The blocker and the ladder's cover take every press while they show.
Item {
    id: lobby
    property bool fillsCanvas: true
    property Component stepTemplate: stepRow
    property Item titleText: header.titleLabel
    property Item closeButton: header.backButton
    property Item rulesButton: rules
    property Item rewardText: reward
    property Item ladder: scroller
    property Item ladderRow: rows
    property Item listCover: cover
    property Item bottomPanel: bottom
    property Item joinWithTicketButton: ticketJoin
    property Item joinWithChipButton: chipJoin
    property Item ticketJoinText: ticketText
    property Item chipJoinText: chipText
    property Item playNowButton: play
    property Item blocker: block
    property Item finalPrizeAnimator: animator
    property Item animatorBackground: animatorBack
    property Item animatorGlass: animatorGlass
    property Item animatorChest: animatorChest
    property Item coinParticles: coins
    property Item coinCrown: crown
    property Item finalPrizeStage: finalStage
    property Item livesView: livesPanel
    width: 1334
    height: 750
    // How far the final chest grows at the most.
    readonly property real finalChestGrowth: 3

    Component { id: stepRow; VedozoStepRow {} }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }

    // The top bar stands over the top of the screen: everything of the lobby lies below it, the way back with the
    // title, the final prize, the lives and the rules right under it.
    Item {
        id: top
        y: 104
        width: parent.width
        height: 100

        BackHeader {
            id: header
            y: 0
            titleRightMargin: top.width - prize.x + Theme.spacing
        }
        // The final prize in the middle
        Pill {
            id: prize
            x: (top.width - width) / 2
            y: (top.height - height) / 2
            width: reward.implicitWidth + Theme.spacing * 4
            height: 76
            color: "#55000000"
            borderColor: Theme.gold
            borderWidth: 4
            Label {
                id: reward
                anchors.centerIn: parent
                font.pixelSize: Theme.headingSize
                color: Theme.goldLight
                wrapMode: Text.NoWrap
            }
        }
        // The lives the player has in the race: a full heart for each one left
        Pill {
            id: livesPanel
            property int lives: 0
            property int total: 0
            visible: total > 0
            anchors.right: rules.left
            anchors.rightMargin: Theme.spacing
            y: (top.height - height) / 2
            width: hearts.width + Theme.spacing * 2
            height: 68
            color: "#55000000"
            borderColor: Theme.gold
            borderWidth: 3
            Row {
                id: hearts
                anchors.centerIn: parent
                spacing: 6
                Repeater {
                    model: livesPanel.total
                    Image {
                        required property int index
                        source: index < livesPanel.lives ? "../../Art/Vedozo/Heart.svg" : "../../Art/Vedozo/HeartLost.svg"
                        sourceSize.height: 40
                    }
                }
            }
        }
        UiButton {
            id: rules
            x: top.width - 24 - width
            y: (top.height - height) / 2
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Vured/Book.svg"
        }
    }

    // The ladder and the buttons below it shrink together to fit a short screen.
    FittedStage {
        id: stage
        topInset: top.y + top.height
        height: 520

        Flickable {
            id: scroller
            x: 0; y: 0
            width: 1334
            height: 400
            clip: true
            contentWidth: Math.ceil(rows.width * rows.scale)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            // The ladder's line, one stroke behind every row from the first step to the final chest, through each
            // row's step; it ends under the first step and the final chest, whose rows are centred on them.
            Rectangle {
                readonly property Item first: rows.children.length > 0 ? rows.children[0] : null
                readonly property Item last: rows.children.length > 0 ? rows.children[rows.children.length - 1] : null
                // While the rows change, one end may be gone before the other.
                readonly property bool ends: first !== null && last !== null
                visible: ends
                x: rows.x + (ends ? first.x + first.width / 2 : 0) * rows.scale
                y: rows.y + (ends ? first.stepY : 0) * rows.scale - height / 2
                width: ends ? Math.max(0, last.x + last.width / 2 - first.x - first.width / 2) * rows.scale : 0
                height: 14 * rows.scale
                color: Theme.goldDark
                opacity: 0.6
            }
            // The whole ladder fits the width; a ladder longer than the screen can hold at a readable size scrolls.
            Row {
                id: rows
                height: 420
                leftPadding: 60
                rightPadding: 60
                transformOrigin: Item.TopLeft
                scale: Math.max(0.6, Math.min(1, scroller.width / Math.max(1, width), scroller.height / height))
                y: (scroller.height - height * scale) / 2
            }
        }
        Item {
            id: cover
            anchors.fill: scroller
            visible: false
        }
        Item {
            id: bottom
            anchors.horizontalCenter: parent.horizontalCenter
            y: 412
            width: joins.width
            height: Theme.buttonHeight
            Row {
                id: joins
                anchors.centerIn: parent
                spacing: Theme.spacing * 2
                UiButton {
                    id: ticketJoin
                    width: 430
                    sprite: "Art/Buttons/Green.svg"
                    Label { id: ticketText; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; width: parent.width - Theme.spacing * 2; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.captionSize + 4; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
                }
                UiButton {
                    id: chipJoin
                    width: 430
                    sprite: "Art/Buttons/Green.svg"
                    Label { id: chipText; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; width: parent.width - Theme.spacing * 2; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.captionSize + 4; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
                }
            }
        }
        UiButton {
            id: play
            anchors.horizontalCenter: parent.horizontalCenter
            y: 412
            width: 380
            disabledSprite: "Art/Buttons/Gray.svg"
        }
    }
    // The room that the final chest grows into, its coins and the crown included: below the top row, down to the
    // bottom of the screen.
    Item {
        id: finalStage
        y: top.y + top.height + Theme.spacing
        width: parent.width
        height: parent.height - y - Theme.spacing
    }
    Item {
        id: animator
        visible: false
        width: 190
        height: 420
        Pill { id: animatorBack; anchors.fill: parent; radius: 30; color: "#33000000" }
        Image {
            id: animatorChest
            anchors.centerIn: parent
            source: "../../Art/Vedozo/Chest.svg"
            // Drawn at the size it grows to, so that it stays sharp when grown.
            sourceSize.height: 150 * lobby.finalChestGrowth
            height: 150
            width: implicitWidth * height / Math.max(1, implicitHeight)
        }
        Pill {
            id: animatorGlass
            anchors.centerIn: animatorChest
            width: 176; height: 150; radius: 40
            color: "#3390d0ff"
            borderColor: "#99e6f4ff"
            borderWidth: 3
        }
        Item {
            id: coins
            anchors.horizontalCenter: animatorChest.horizontalCenter
            anchors.bottom: animatorChest.verticalCenter
            width: 160
            height: 140
            visible: false
            Repeater {
                model: 7
                Image {
                    required property int index
                    source: "../../Art/Sprites/icons/10.svg"
                    sourceSize.height: 34 * lobby.finalChestGrowth
                    height: 34
                    width: implicitWidth * height / Math.max(1, implicitHeight)
                    x: 10 + index * 20
                    y: (index % 3) * 30
                }
            }
            Image {
                id: crown
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                source: "../../Art/Vedozo/Crown.svg"
                sourceSize.height: 70 * lobby.finalChestGrowth
                height: 70
                width: implicitWidth * height / Math.max(1, implicitHeight)
            }
        }
    }
    Item {
        id: block
        anchors.fill: parent
        visible: false
    }
}
