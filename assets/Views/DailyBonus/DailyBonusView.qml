import QtQuick
import Widgets
import "../Lobby"

// The daily bonus: today's total on the collect button, how it is made up, tomorrow's bonus, the player's VIP grade
// with its gift, and the richer collect after an ad. An active extra-chip offer turns the panel purple and gold.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property bool offerActive: false
    property int offerMultiplier: 0
    property Item popupWrapper: frame
    property Item headerLocText: header
    property Item titleLocText: title
    property Item bonusLocText: bonusCaption
    property Item nextDayLocText: nextCaption
    property Item watchToEarnLocText: watchCaption
    property Item nextBonusText: nextValue
    property Item currentBonusText: day.valueLabel
    property Item friendsBonusText: friends.valueLabel
    property Item levelBonusText: level.valueLabel
    property Item totalBonusText: total.valueLabel
    property Item friendLocText: friends.captionLabel
    property Item levelLocText: level.captionLabel
    property Item dayLocText: day.captionLabel
    property Item totalBonusLocText: total.captionLabel
    property Item vipArea: vip
    property Item gradeIcon: gem
    property Item gradeText: grade
    property Item vipPercentageText: vipPercentage
    property Item offerMultiplierBadge: badge
    property Item collectButton: collect
    property Item collectWithAdButton: collectWithAd
    property Item collectText: collectLabel
    property Item collectWithAdText: collectWithAdLabel
    property Item percentageText: percentage
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    MouseArea { anchors.fill: parent }

    // Laid out at the reference size; a short screen shrinks it.
    FittedStage {
        height: 750
        PopupFrame {
            id: frame
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            width: 980
            height: 470

            Rectangle {
                visible: root.offerActive
                anchors.fill: parent
                anchors.margins: -Theme.panelBorder - Theme.spacing * 2 + 6
                radius: Theme.panelRadius - 6
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#5a2a7a" }
                    GradientStop { position: 1.0; color: "#2a1240" }
                }
            }
            // The ribbon across the top edge.
            Rectangle {
                id: headerBg
                anchors.horizontalCenter: parent.horizontalCenter
                y: -Theme.panelBorder - Theme.spacing * 2 - 34
                width: 560; height: 72
                radius: 36
                border.color: Theme.goldLight
                border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0.0; color: root.offerActive ? "#b0479f" : Theme.gold }
                    GradientStop { position: 1.0; color: root.offerActive ? "#6d2a84" : Theme.goldDark }
                }
                Label {
                    id: header
                    anchors.fill: parent
                    anchors.margins: 8
                    color: root.offerActive ? "white" : Theme.textDark
                    font.pixelSize: Theme.bodySize + 4
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 18
                    wrapMode: Text.NoWrap
                    text: ""
                }
            }
            Rectangle {
                id: badge
                visible: false
                anchors.right: parent.right
                anchors.rightMargin: -24
                y: -30
                width: 96; height: 96
                radius: 48
                rotation: 12
                color: "#d9453a"
                border.color: Theme.goldLight
                border.width: 4
                Label {
                    anchors.centerIn: parent
                    color: "white"
                    font.pixelSize: Theme.headingSize - 6
                    text: "x" + root.offerMultiplier
                }
            }
            Label {
                id: title
                anchors.top: parent.top
                anchors.topMargin: 36
                anchors.left: parent.left
                anchors.right: parent.right
                color: Theme.goldLight
                font.pixelSize: Theme.bodySize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                text: ""
            }

            // Day's bonus + friends + level = total.
            Row {
                id: sums
                anchors.top: title.bottom
                anchors.topMargin: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                DailyBonusPart { id: day }
                Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.goldLight; font.pixelSize: Theme.headingSize; text: "+" }
                DailyBonusPart { id: friends }
                Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.goldLight; font.pixelSize: Theme.headingSize; text: "+" }
                DailyBonusPart { id: level }
                Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.goldLight; font.pixelSize: Theme.headingSize; text: "=" }
                DailyBonusPart { id: total; highlighted: true }
            }

            Row {
                id: lower
                anchors.top: sums.bottom
                anchors.topMargin: Theme.spacing * 1.5
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing * 2
                Rectangle {
                    id: vip
                    width: 420; height: 96
                    radius: 24
                    color: "#30000000"
                    border.color: "#55f8dc85"
                    border.width: 2
                    Rectangle {
                        id: gem
                        property int gradeIndex: 0
                        x: 26
                        anchors.verticalCenter: parent.verticalCenter
                        width: 46; height: 46
                        rotation: 45
                        radius: 8
                        // Bronze, gold, platinum, emerald, diamond, ruby, blue diamond.
                        color: ["#c27a3a", "#e5b34c", "#cfd8dc", "#2fa36b", "#7fd3f5", "#d9453a", "#3f7fd1"][Math.max(0, Math.min(6, gradeIndex))]
                        border.color: Theme.ivory; border.width: 3
                    }
                    Label {
                        id: grade
                        anchors.left: gem.right
                        anchors.leftMargin: 24
                        anchors.right: vipPercentage.left
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Theme.captionSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Label {
                        id: vipPercentage
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: 100
                        color: Theme.goldLight
                        font.pixelSize: Theme.bodySize
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
                Rectangle {
                    width: 420; height: 96
                    radius: 24
                    color: "#30000000"
                    border.color: "#55f8dc85"
                    border.width: 2
                    Label {
                        id: nextCaption
                        x: 20
                        width: parent.width - 40
                        y: 8
                        height: 36
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize - 2
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 14
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 44
                        spacing: 8
                        Image { anchors.verticalCenter: parent.verticalCenter; source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg"); sourceSize.height: 34 }
                        Label { id: nextValue; color: Theme.goldLight; font.pixelSize: Theme.bodySize; wrapMode: Text.NoWrap; text: "" }
                    }
                }
            }
            Label {
                id: bonusCaption
                visible: false
                text: ""
            }
        }

        Row {
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            spacing: Theme.spacing * 3
            UiButton {
                id: collect
                width: 340
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Image { anchors.verticalCenter: parent.verticalCenter; source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg"); sourceSize.height: 40 }
                    Label { id: collectLabel; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.buttonSize; wrapMode: Text.NoWrap; text: "" }
                }
            }
            UiButton {
                id: collectWithAd
                width: 400
                sprite: "Art/Buttons/Red.svg"
                pressedSprite: "Art/Buttons/RedPressed.svg"
                Label {
                    id: watchCaption
                    anchors.left: parent.left
                    anchors.bottom: parent.top
                    anchors.bottomMargin: 4
                    width: parent.width - 110
                    font.pixelSize: Theme.captionSize - 2
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    wrapMode: Text.NoWrap
                    style: Text.Outline
                    styleColor: "#aa000000"
                    text: ""
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Image { anchors.verticalCenter: parent.verticalCenter; source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg"); sourceSize.height: 40 }
                    Label { id: collectWithAdLabel; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.buttonSize; wrapMode: Text.NoWrap; text: "" }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: -18
                    anchors.top: parent.top
                    anchors.topMargin: -18
                    width: 92; height: 44
                    radius: 22
                    color: Theme.gold
                    border.color: Theme.ivory
                    border.width: 2
                    Label { id: percentage; anchors.centerIn: parent; color: Theme.textDark; font.pixelSize: Theme.captionSize; wrapMode: Text.NoWrap; text: "" }
                }
            }
        }
    }
}
