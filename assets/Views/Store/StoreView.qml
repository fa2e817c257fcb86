import QtQuick
import Quadrel.Platform
import Widgets
import "../Lobby"

// The store: a rail with the way back, the title and the player's VIP progress, the tabs, and the open tab's
// products. Over it, after a cancelled purchase, the hint that points at the product let go.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item background: felt
    property Item backButton: back
    property Item titleText: title
    property Item turnClock: clock
    property Item vipButton: vip
    property Item vipInfo: vipHint
    property Item vipProgressView: vipBar
    property Item chipsTab: chipsTabButton
    property Item ticketsTab: ticketsTabButton
    property Item fizzoTab: fizzoTabButton
    property Item velmoraTab: velmoraTabButton
    property Item chipsSection: chips
    property Item ticketsSection: tickets
    property Item fizzoSection: fizzo
    property Item velmoraSection: velmora
    property int chipButtonCount: 6
    property Item chipButton0: chip0
    property Item chipButton1: chip1
    property Item chipButton2: chip2
    property Item chipButton3: chip3
    property Item chipButton4: chip4
    property Item chipButton5: chip5
    property int ticketButtonCount: 4
    property Item ticketButton0: ticket0
    property Item ticketButton1: ticket1
    property Item ticketButton2: ticket2
    property Item ticketButton3: ticket3
    property Item storePurchaseCancelledPopupView: hint
    // The felt of each tab, and of a tab without a section of its own.
    property color defaultBackground: Theme.feltDark
    property color chipsBackground: Theme.feltDark
    property color ticketsBackground: "#12303d"
    property color partnerBackground: "#2a2340"
    width: 1334
    height: 750

    Rectangle { id: felt; anchors.fill: parent; color: Theme.feltDark }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#33000000" }
            GradientStop { position: 0.5; color: "transparent" }
            GradientStop { position: 1.0; color: "#44000000" }
        }
    }
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: rail
        anchors.left: parent.left
        anchors.right: parent.right
        height: 112
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.woodLight }
            GradientStop { position: 1.0; color: Theme.wood }
        }
        Rectangle {
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 5
            color: Theme.goldDark
        }
    }
    UiButton {
        id: back
        // Beneath the hint of a cancelled purchase the store is dimmed and takes no press.
        enabled: !hint.visible
        x: 24
        y: 14
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Lobby/ArrowLeft.svg"
    }
    Label {
        id: title
        x: 124
        y: 22
        width: 360
        height: 68
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        font.pixelSize: Theme.headingSize
        wrapMode: Text.NoWrap
        text: ""
    }
    // Opened from the table during the player's own turn: what the turn has left, on the rail beside the title.
    TurnClock {
        id: clock
        x: 496
        anchors.verticalCenter: rail.verticalCenter
    }
    // The VIP corner: the progress towards the next grade, or a hint while a campaign runs.
    Item {
        id: vipCorner
        enabled: !hint.visible
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 14
        width: 560
        height: 84
        Label {
            id: vipHint
            visible: false
            anchors.left: parent.left
            anchors.right: vip.left
            anchors.rightMargin: Theme.spacing
            height: parent.height
            horizontalAlignment: Text.AlignRight
            color: Theme.ivory
            font.pixelSize: Theme.captionSize + 6
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            text: ""
        }
        Rectangle {
            id: vipBar
            property real fill: 0
            property Item label: vipLabel
            visible: false
            anchors.left: parent.left
            anchors.right: vip.left
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            radius: 20
            color: "#66000000"
            border.color: "#88f8dc85"
            border.width: 2
            Rectangle {
                x: 4; y: 4
                height: parent.height - 8
                width: Math.max(height, (parent.width - 8) * vipBar.fill)
                visible: vipBar.fill > 0
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldLight }
                    GradientStop { position: 1.0; color: Theme.gold }
                }
            }
            Label {
                id: vipLabel
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                font.pixelSize: Theme.captionSize - 2
                style: Text.Outline; styleColor: "#88000000"
                text: ""
            }
        }
        UiButton {
            id: vip
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 150; height: 76
            textSize: Theme.captionSize + 2
            sprite: "Art/Buttons/Gray.svg"
            pressedSprite: "Art/Buttons/GrayPressed.svg"
            icon: "Art/Hud/VipShield.svg"
        }
    }

    FittedStage {
        enabled: !hint.visible
        topInset: 112
        height: 620

        Row {
            id: tabRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            spacing: Theme.spacing
            UiButton { id: chipsTabButton; width: 260; height: 78; textSize: Theme.captionSize + 4; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            UiButton { id: ticketsTabButton; width: 260; height: 78; textSize: Theme.captionSize + 4; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            UiButton { id: fizzoTabButton; width: 260; height: 78; textSize: Theme.captionSize + 4; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            UiButton { id: velmoraTabButton; width: 260; height: 78; textSize: Theme.captionSize + 4; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
        }

        Grid {
            id: chips
            visible: false
            x: 103
            y: 118
            columns: 3
            spacing: 36
            columnSpacing: 36
            rowSpacing: 24
            StoreProductButton { id: chip0 }
            StoreProductButton { id: chip1 }
            StoreProductButton { id: chip2 }
            StoreProductButton { id: chip3 }
            StoreProductButton { id: chip4 }
            StoreProductButton { id: chip5; isTapJoy: true; picture: "Art/Store/OfferWall.svg" }
        }
        Row {
            id: tickets
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            spacing: 24
            StoreProductButton { id: ticket0; width: 264; picture: "Art/Store/TicketStack.svg" }
            StoreProductButton { id: ticket1; width: 264; picture: "Art/Store/TicketStack.svg" }
            StoreProductButton { id: ticket2; width: 264; picture: "Art/Store/TicketStack.svg" }
            StoreProductButton { id: ticket3; width: 264; isTapJoy: true; picture: "Art/Store/OfferWall.svg" }
        }
        PartnerSection { id: fizzo; visible: false; x: 103; y: 118 }
        PartnerSection { id: velmora; visible: false; x: 103; y: 118 }
    }

    // The hint after a cancelled purchase: the product let go is lifted above a dimmed store, a figure at the other
    // side says a word, and a hand points at it.
    Item {
        id: hint
        property Item rightGirl: rightFigure
        property Item leftGirl: leftFigure
        property Item tutorialHand: pointer
        property Item rightMessageBubble: rightBubble
        property Item rightMessageText: rightText
        property Item leftMessageBubble: leftBubble
        property Item leftMessageText: leftText
        property Item closeButton: close
        // The lifted button goes here, above the dimming.
        property Item buttonHolder: holder
        visible: false
        anchors.fill: parent

        Backdrop {}
        MouseArea { anchors.fill: parent }
        Item { id: holder; anchors.fill: parent }

        Item {
            id: rightFigure
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.bottom: parent.bottom
            width: 420; height: 320
            Rectangle {
                id: rightBubble
                x: 0; y: 0
                width: 420; height: 160
                radius: 36
                color: Theme.ivory
                border.color: Theme.gold
                border.width: 4
                Label {
                    id: rightText
                    anchors.fill: parent
                    anchors.margins: Theme.spacing
                    color: Theme.textDark
                    style: Text.Normal
                    font.pixelSize: Theme.captionSize
                    text: ""
                }
            }
            Image {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
                sourceSize.width: 150
                sourceSize.height: 150
            }
        }
        Item {
            id: leftFigure
            visible: false
            anchors.left: parent.left
            anchors.leftMargin: 40
            anchors.bottom: parent.bottom
            width: 420; height: 320
            Rectangle {
                id: leftBubble
                x: 0; y: 0
                width: 420; height: 160
                radius: 36
                color: Theme.ivory
                border.color: Theme.gold
                border.width: 4
                Label {
                    id: leftText
                    anchors.fill: parent
                    anchors.margins: Theme.spacing
                    color: Theme.textDark
                    style: Text.Normal
                    font.pixelSize: Theme.captionSize
                    text: ""
                }
            }
            Image {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
                sourceSize.width: 150
                sourceSize.height: 150
            }
        }
        Image {
            id: pointer
            width: 96; height: 96
            source: Qt.resolvedUrl("../../Art/Store/Hand.svg")
            sourceSize.width: 96
            sourceSize.height: 96
        }
        // At the right, just below the rail, clear of the VIP button that the dimming leaves in sight.
        UiButton {
            id: close
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 124
            width: 84; height: 84
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
