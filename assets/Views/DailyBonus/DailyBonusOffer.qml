import QtQuick
import Widgets
import "../Lobby"

// The extra-chip offer: the daily bonus multiplied for some days, free chips every few hours, the price on the buy
// button and a close button.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item popupWrapper: frame
    property Item closeButton: close
    property Item buyButton: buy
    property Item titleImage: title
    property Item bonusChipImage: bonusChip
    property Item freeChipImage: freeChip
    property Item multiplierImage: multiplier
    property Item freeChipAmountImage: freeAmount
    property Item infoText: info
    property Item footerText: footer
    property Item badgeText: badgeLabel
    property Item priceText: price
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
            anchors.verticalCenterOffset: -30
            width: 940
            height: 490
            Rectangle {
                anchors.fill: parent
                anchors.margins: -Theme.panelBorder - Theme.spacing * 2 + 6
                radius: Theme.panelRadius - 6
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#5a2a7a" }
                    GradientStop { position: 1.0; color: "#2a1240" }
                }
            }
            Label {
                id: title
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 120
                anchors.leftMargin: 120
                height: 60
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize - 4
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                wrapMode: Text.NoWrap
                style: Text.Outline
                styleColor: "#aa3b2914"
                text: ""
            }
            Rectangle {
                id: badge
                anchors.left: parent.left
                anchors.leftMargin: -40
                y: -40
                width: 150; height: 60
                rotation: -12
                radius: 30
                color: "#d9453a"
                border.color: Theme.goldLight
                border.width: 3
                Label {
                    id: badgeLabel
                    anchors.fill: parent
                    anchors.margins: 6
                    font.pixelSize: Theme.captionSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    wrapMode: Text.NoWrap
                    text: ""
                }
            }
            Row {
                id: offers
                anchors.top: title.bottom
                anchors.topMargin: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing * 3
                // The multiplied daily bonus.
                Rectangle {
                    width: 300; height: 200
                    radius: 28
                    color: "#33000000"
                    border.color: Theme.gold
                    border.width: 3
                    Label {
                        id: bonusChip
                        x: 12; y: 10
                        width: parent.width - 24
                        height: 40
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Image {
                        x: 40
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 20
                        source: Qt.resolvedUrl("../../Art/Store/ChipStack.svg")
                        sourceSize.height: 100
                    }
                    Label {
                        id: multiplier
                        anchors.right: parent.right
                        anchors.rightMargin: 30
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 20
                        color: Theme.goldLight
                        font.pixelSize: 76
                        style: Text.Outline
                        styleColor: "#cc9e701c"
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize + 10
                    text: "+"
                }
                // The free chips every few hours.
                Rectangle {
                    width: 300; height: 200
                    radius: 28
                    color: "#33000000"
                    border.color: Theme.gold
                    border.width: 3
                    Label {
                        id: freeChip
                        x: 12; y: 10
                        width: parent.width - 24
                        height: 40
                        color: Theme.textMuted
                        font.pixelSize: Theme.captionSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 56
                        source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg")
                        sourceSize.height: 70
                    }
                    Label {
                        id: freeAmount
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 12
                        color: Theme.goldLight
                        font.pixelSize: Theme.headingSize - 8
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
            }
            Label {
                id: info
                anchors.top: offers.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: parent.left
                anchors.right: parent.right
                height: 60
                font.pixelSize: Theme.captionSize
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                text: ""
            }
            Label {
                id: footer
                anchors.top: info.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 40
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize - 4
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                text: ""
            }
        }
        UiButton {
            id: close
            anchors.right: frame.right
            anchors.rightMargin: -20
            anchors.top: frame.top
            anchors.topMargin: -20
            width: 84; height: 84
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
        UiButton {
            id: buy
            width: 340
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            disabledSprite: "Art/Buttons/Gray.svg"
            Label { id: price; anchors.centerIn: parent; font.pixelSize: Theme.buttonSize; wrapMode: Text.NoWrap; text: "" }
        }
    }
}
