import QtQuick
import Widgets

// The main screen: deep green felt under a wooden top rail, the players online, the game-mode cards and play now.
Item {
    id: main
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item ccuLabel: ccu
    property Item playNowButton: playNow
    property Item howToPlayButton: howToPlay
    property Item top25Button: top25
    property Item settingsButton: settings
    property Item friendsButton: friends
    property Item legalBadge: legal
    property Item cardRow: cards
    property Item cardScroller: rowScroller
    property Item classicCard: classic
    property Item specialCard: special
    property Item vuredCard: vured
    property Item vedozoCard: vedozo
    property Item watchAndPlayCard: watchAndPlay
    property Item continuousPlayCard: continuousPlay
    property Item tesmorCard: tesmor
    property Item drovaneCard: drovane
    property Item quilletCard: quillet
    property Item rewardCenterButton: rewardCenter
    property Item specialOfferButton: specialOffer
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    FeltLight {
        anchors.centerIn: parent
        width: parent.width * 1.1
        height: parent.height * 0.9
        color: "#14ffffff"
    }

    FittedStage {
        id: stage
        topInset: 104
        height: 646

        // The rules of the game.
        UiButton {
            id: howToPlay
            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.verticalCenter: ccuPill.verticalCenter
            width: 72; height: 72
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            text: "?"
        }
        // The weekly top lists.
        UiButton {
            id: top25
            anchors.left: howToPlay.right
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: ccuPill.verticalCenter
            width: 72; height: 72
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Leaderboard.svg"
        }
        // The friends panel.
        UiButton {
            id: friends
            anchors.right: settings.left
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: ccuPill.verticalCenter
            width: 72; height: 72
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Friends.svg"
        }
        // The settings, with a mark while the terms or the privacy policy have changed.
        UiButton {
            id: settings
            anchors.right: parent.right
            anchors.rightMargin: 60
            anchors.verticalCenter: ccuPill.verticalCenter
            width: 72; height: 72
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Settings.svg"
            Rectangle {
                id: legal
                anchors.right: parent.right
                anchors.top: parent.top
                width: 22; height: 22
                radius: 11
                color: "#d9463a"
                border.color: Theme.ivory
                border.width: 2
            }
        }
        Rectangle {
            id: ccuPill
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: ccu.implicitWidth + Theme.spacing * 4
            height: 52
            radius: 26
            color: "#55000000"
            border.color: "#66f8dc85"
            border.width: 2
            Label {
                id: ccu
                anchors.centerIn: parent
                font.pixelSize: Theme.captionSize
                color: Theme.goldLight
                wrapMode: Text.NoWrap
                text: ""
            }
        }

        // The game-mode cards, in the order the server gives.
        Flickable {
            id: rowScroller
            anchors.top: ccuPill.bottom
            anchors.topMargin: Theme.spacing * 2
            anchors.left: parent.left
            anchors.leftMargin: 60
            width: 880
            height: cards.height + Theme.shadowOffset
            contentWidth: cards.width * cards.scale + 40
            contentHeight: height
            // The screen's pointer scrolls it (the view follows drags over the row); Qt's own flicking stays off.
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: cards
                x: 20
                // More cards than the row holds at full size shrink together, down to a size that stays easy to read;
                // beyond that the row scrolls.
                scale: Math.max(0.62, Math.min(1, (rowScroller.width - 40) / Math.max(1, width)))
                transformOrigin: Item.TopLeft
                spacing: Theme.spacing * 2
                RoomModeCard { id: classic; emblem: "Art/Lobby/ClassicEmblem.svg" }
                RoomModeCard { id: special; emblem: "Art/Lobby/SpecialEmblem.svg"; accent: Theme.goldLight }
                RoomModeCard { id: vured; emblem: "Art/Vured/Logo.svg"; accent: "#c9a4ff" }
                RoomModeCard { id: vedozo; emblem: "Art/Vedozo/Crown.svg"; accent: Theme.goldLight }
                RoomModeCard { id: watchAndPlay; emblem: "Art/Lobby/WatchAndPlayEmblem.svg"; accent: "#7fd4a8" }
                RoomModeCard { id: continuousPlay; emblem: "Art/Lobby/ContinuousPlayEmblem.svg"; accent: "#f2c14e" }
                CrossPromoCard { id: tesmor; initial: "T"; accent: "#d9534f" }
                CrossPromoCard { id: drovane; initial: "D"; accent: "#3b7bd6" }
                CrossPromoCard { id: quillet; initial: "Q"; accent: "#e5b34c" }
            }
        }

        Item {
            anchors.left: rowScroller.right
            anchors.right: parent.right
            anchors.top: rowScroller.top
            anchors.bottom: rowScroller.bottom
            Image {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -70
                source: Qt.resolvedUrl("../../Art/Lobby/PlayNowTiles.svg")
                sourceSize.width: 300
                sourceSize.height: 220
            }
            UiButton {
                id: playNow
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28
                width: 340
                height: 120
            }
        }

        // The reward center and the best offer of the moment, under the cards; hidden until they have something.
        // Each keeps its place, since what catches the pointer over a button does not follow a layout's moves.
        MenuPillButton {
            id: rewardCenter
            anchors.left: parent.left
            anchors.leftMargin: 80
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            visible: false
            glyph: "Art/RewardCenter/Gift.svg"
        }
        MenuPillButton {
            id: specialOffer
            property string offer: "Campaign"
            anchors.left: rewardCenter.right
            anchors.leftMargin: Theme.spacing * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            visible: false
            glyph: offer === "DailyBonus" ? "Art/TimeBonus/ChestClosed.svg" : "Art/Store/ChipStack.svg"
        }
    }
}
