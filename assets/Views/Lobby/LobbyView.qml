import QtQuick
import Widgets

// A room's screen: the room's name and players online above a carousel of its tables, play now and the way back.
Item {
    id: lobby
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item roomNameLabel: roomName
    property Item ccuLabel: ccu
    property Item plusBackground: plus
    property Item carousel: cards
    property Item card0: c0
    property Item card1: c1
    property Item card2: c2
    property Item backButton: back
    property Item playNowButton: playNow
    property Item createTableButton: createTable
    property Item filterButton: filter
    property Item leaderboardButton: leaderboard
    property Item settingsButton: settings
    property Item friendsButton: friends
    property Item friendsBadge: friendsCount
    property Item friendsBadgeLabel: friendsCount.label
    property Item feedbackButton: feedback
    property Item storeButton: store
    property Item legalBadge: legal
    property Item previousButton: previous
    property Item nextButton: next
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    Rectangle {
        id: plus
        visible: false
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3d2f12" }
            GradientStop { position: 1.0; color: "#1c1406" }
        }
    }

    FittedStage {
        id: stage
        topInset: 104
        height: 646

        UiButton {
            id: back
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing * 2
            // Below the top bar.
            anchors.top: parent.top
            anchors.topMargin: 12
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        Column {
            anchors.left: back.right
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: back.verticalCenter
            spacing: 0
            Label {
                id: roomName
                font.pixelSize: Theme.headingSize
                color: Theme.goldLight
                style: Text.Raised; styleColor: "#66000000"
                wrapMode: Text.NoWrap
                text: ""
            }
            Label {
                id: ccu
                font.pixelSize: Theme.captionSize
                color: Theme.textMuted
                wrapMode: Text.NoWrap
                text: ""
            }
        }

        UiButton {
            id: feedback
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 2
            anchors.top: parent.top
            anchors.topMargin: 12
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Feedback.svg"
        }

        UiButton {
            id: store
            anchors.right: feedback.left
            anchors.rightMargin: Theme.spacing
            anchors.top: feedback.top
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Store.svg"
        }

        // The cards stand on a circle seen edge-on: the screen places them as the carousel turns, the front one
        // whole and on top, the others smaller and shaded. A drag anywhere over them turns it.
        Item {
            id: cards
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 100
            width: parent.width / scale
            height: c0.height
            scale: 0.84
            transformOrigin: Item.Top
            TableCard { id: c0 }
            TableCard { id: c1 }
            TableCard { id: c2 }
        }
        UiButton {
            id: previous
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -556
            y: cards.y + cards.height * cards.scale / 2 - height / 2
            width: 76; height: 76
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        UiButton {
            id: next
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 556
            y: previous.y
            width: 76; height: 76
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowRight.svg"
        }

        UiButton {
            id: settings
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing + 6
            width: 88; height: 88
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Settings.svg"
            // A mark while the terms or the privacy policy have changed.
            Rectangle {
                id: legal
                visible: false
                anchors.right: parent.right
                anchors.top: parent.top
                width: 24; height: 24
                radius: 12
                color: "#d9463a"
                border.color: Theme.ivory
                border.width: 2
            }
        }
        UiButton {
            id: friends
            anchors.right: leaderboard.left
            anchors.rightMargin: Theme.spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing + 6
            width: 88; height: 88
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Friends.svg"
            // How many friends are online.
            CountBadge { id: friendsCount }
        }
        UiButton {
            id: leaderboard
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing + 6
            width: 88; height: 88
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Leaderboard.svg"
        }

        // Between the settings button on the left and the friends and leaderboard buttons on the right, a little
        // left of the middle to keep clear of the two.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing
            spacing: Theme.spacing + 8
            UiButton {
                id: createTable
                anchors.verticalCenter: parent.verticalCenter
                width: 262
                height: 88
                sprite: "Art/Buttons/Gray.svg"
                pressedSprite: "Art/Buttons/GrayPressed.svg"
            }
            UiButton {
                id: playNow
                width: 290
                height: 100
            }
            UiButton {
                id: filter
                anchors.verticalCenter: parent.verticalCenter
                width: 262
                height: 88
                sprite: "Art/Buttons/Gray.svg"
                pressedSprite: "Art/Buttons/GrayPressed.svg"
            }
        }
    }
}
