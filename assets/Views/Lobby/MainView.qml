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
    property Item friendsBadge: friendsCount
    property Item friendsBadgeLabel: friendsCount.label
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
    // Where the card row's view begins, room for the fortune wheel's button or not; the screen sets it.
    property real rowInset: 20
    width: 1334
    height: 750

    Rectangle {
        id: felt
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    FeltLight {
        id: light
        anchors.centerIn: parent
        // Whole pixels, so that its picture is copied as it stands rather than scaled.
        width: Math.round(parent.width * 1.1)
        height: Math.round(parent.height * 0.9)
        color: "#14ffffff"
    }

    // Everything under the top bar. The screen is always 1334 units wide and as tall as its shape makes it: the
    // buttons keep their size, and the card row takes the height between the top buttons and play now.
    Item {
        id: stage
        // A short screen (a wide phone) spares the gaps what it can.
        readonly property bool compact: height < 560
        anchors.fill: parent
        anchors.topMargin: 104

        // The rules of the game.
        UiButton {
            id: howToPlay
            anchors.left: parent.left
            anchors.leftMargin: 40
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
            // How many friends are online.
            CountBadge { id: friendsCount }
        }
        // The settings, with a mark while the terms or the privacy policy have changed.
        UiButton {
            id: settings
            anchors.right: parent.right
            anchors.rightMargin: 40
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
        Pill {
            id: ccuPill
            anchors.top: parent.top
            anchors.topMargin: stage.compact ? 16 : 22
            anchors.horizontalCenter: parent.horizontalCenter
            width: ccu.implicitWidth + Theme.spacing * 4
            height: 52
            radius: 26
            color: "#55000000"
            borderColor: "#66f8dc85"
            borderWidth: 2
            Label {
                id: ccu
                anchors.centerIn: parent
                font.pixelSize: Theme.captionSize
                color: Theme.goldLight
                wrapMode: Text.NoWrap
                text: ""
            }
        }

        // The game-mode cards, in the order the server gives, from the left edge to the right one. The cards are as
        // tall as the row and share one scale: smaller on a wide, short screen, larger on a tall one.
        Flickable {
            id: rowScroller
            // The fade at its right end; the row is cut where the fade has turned solid, so that nothing unseen there
            // takes a press.
            readonly property real fadeWidth: 110
            readonly property real solidWidth: 28
            anchors.left: parent.left
            anchors.leftMargin: 20 + main.rowInset
            anchors.right: parent.right
            anchors.rightMargin: solidWidth
            anchors.top: parent.top
            anchors.topMargin: stage.compact ? 90 : 100
            anchors.bottom: playNow.top
            anchors.bottomMargin: stage.compact ? 10 : 14
            contentWidth: cards.x + cards.width * cards.scale + fadeWidth - solidWidth
            contentHeight: height
            // The screen's pointer scrolls it (the view follows drags over the row); Qt's own flicking stays off.
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: cards
                // The card height at which the cards are drawn at full size.
                readonly property real fullHeight: 440
                readonly property real cardHeight: rowScroller.height / scale - Theme.shadowOffset
                x: 0
                scale: Math.max(0.6, Math.min(1.15, rowScroller.height / (fullHeight + Theme.shadowOffset)))
                transformOrigin: Item.TopLeft
                spacing: Theme.spacing * 2
                // Whether any of a card lies within the row's view, scrolled as it is.
                function inView(card) {
                    const left = x + card.x * scale - rowScroller.contentX;
                    return left < rowScroller.width && left + card.width * scale > 0;
                }
                RoomModeCard {
                    id: classic
                    height: cards.cardHeight
                    inView: cards.inView(this)
                    emblem: "Art/Lobby/ClassicEmblem.svg"
                }
                RoomModeCard {
                    id: special
                    height: cards.cardHeight
                    inView: cards.inView(this)
                    emblem: "Art/Lobby/SpecialEmblem.svg"
                    accent: Theme.goldLight
                }
                RoomModeCard {
                    id: vured
                    height: cards.cardHeight
                    inView: cards.inView(this)
                    emblem: "Art/Vured/Logo.svg"
                    accent: "#c9a4ff"
                }
                RoomModeCard {
                    id: vedozo
                    height: cards.cardHeight
                    inView: cards.inView(this)
                    emblem: "Art/Vedozo/Crown.svg"
                    accent: Theme.goldLight
                }
                RoomModeCard {
                    id: watchAndPlay
                    height: cards.cardHeight
                    inView: cards.inView(this)
                    emblem: "Art/Lobby/WatchAndPlayEmblem.svg"
                    accent: "#7fd4a8"
                }
                RoomModeCard {
                    id: continuousPlay
                    height: cards.cardHeight
                    inView: cards.inView(this)
                    emblem: "Art/Lobby/ContinuousPlayEmblem.svg"
                    accent: "#f2c14e"
                }
                CrossPromoCard { id: tesmor; height: cards.cardHeight; initial: "T"; accent: "#d9534f" }
                CrossPromoCard { id: drovane; height: cards.cardHeight; initial: "D"; accent: "#3b7bd6" }
                CrossPromoCard { id: quillet; height: cards.cardHeight; initial: "Q"; accent: "#e5b34c" }
            }
        }
        // The row runs out into the felt at the right; once scrolled, also at the left.
        FeltFade {
            anchors.right: parent.right
            anchors.top: rowScroller.top
            anchors.bottom: rowScroller.bottom
            width: rowScroller.fadeWidth
            solidFrom: 1 - rowScroller.solidWidth / width
            felt: felt
            light: light
        }
        FeltFade {
            anchors.left: rowScroller.left
            anchors.top: rowScroller.top
            anchors.bottom: rowScroller.bottom
            width: 60
            opacity: Math.min(1, rowScroller.contentX / 40)
            visible: opacity > 0
            solidOnRight: false
            felt: felt
            light: light
        }

        // Play now, at the bottom right under the player's thumb, beside its tiles on their rack.
        Image {
            anchors.right: playNow.left
            anchors.rightMargin: Theme.spacing * 2
            anchors.verticalCenter: playNow.verticalCenter
            anchors.verticalCenterOffset: -6
            height: 124
            width: height * 300 / 220
            source: Qt.resolvedUrl("../../Art/Lobby/PlayNowTiles.svg")
            sourceSize.width: width
            sourceSize.height: height
        }
        UiButton {
            id: playNow
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.bottom: parent.bottom
            anchors.bottomMargin: stage.compact ? 20 : 28
            width: 340
            height: 120
        }

        // The reward center and the best offer of the moment, under the cards and in line with play now; hidden until
        // they have something. Each keeps its place, since what catches the pointer over a button does not follow a
        // layout's moves.
        MenuPillButton {
            id: rewardCenter
            anchors.left: parent.left
            anchors.leftMargin: 40
            anchors.verticalCenter: playNow.verticalCenter
            visible: false
            glyph: "Art/RewardCenter/Gift.svg"
            table: felt
            tableLight: light
        }
        MenuPillButton {
            id: specialOffer
            property string offer: "Campaign"
            anchors.left: rewardCenter.right
            anchors.leftMargin: Theme.spacing * 2
            anchors.verticalCenter: playNow.verticalCenter
            visible: false
            table: felt
            tableLight: light
            glyph: offer === "DailyBonus" ? "Art/TimeBonus/ChestClosed.svg" : "Art/Store/ChipStack.svg"
        }
    }
}
