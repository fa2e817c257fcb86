import QtQuick
import Widgets
import "../Lobby"

// The Vured lobby: the mode's emblem and the window's countdown over up to three table cards, the rules and the
// tutorial at the side, and a veil while the server looks for a table.
Item {
    id: lobby
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item vuredTimeText: time
    property Item vuredTimeTextParent: timeHolder
    property Item carousel: cards
    property Item card0: c0
    property Item card1: c1
    property Item card2: c2
    property Item matchMakingBackground: veil
    property Item matchMakingText: veilText
    property Item friendBadge: friends
    property Item tosPpBadge: legal
    property Item backButton: back
    property Item infoButton: info
    property Item tutorialButton: tutorial
    property Item settingsButton: settings
    property Item leaderboardButton: leaderboard
    property Item feedbackButton: feedback
    property Item friendsButton: friendsButton
    property Item previousButton: previous
    property Item nextButton: next
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3b1766" }
            GradientStop { position: 1.0; color: "#14062a" }
        }
    }
    Image {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        source: "../../Art/Vured/Logo.svg"
        sourceSize.width: 620
        opacity: 0.08
    }

    // The reference layout below the top bar, shrunk to fit a screen shorter than 16:9.
    FittedStage {
        id: stage
        topInset: 104
        height: 646

        UiButton {
            id: back
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing * 2
            anchors.top: parent.top
            anchors.topMargin: 12
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        Row {
            anchors.left: back.right
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: back.verticalCenter
            spacing: Theme.spacing
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "../../Art/Vured/Logo.svg"
                sourceSize.height: 76
            }
            Label {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.headingSize
                color: Theme.goldLight
                style: Text.Raised; styleColor: "#66000000"
                wrapMode: Text.NoWrap
                text: ""
            }
        }

        Pill {
            id: timeHolder
            anchors.horizontalCenter: parent.horizontalCenter
            // The screen puts it over the cards' timer place.
            y: 102
            width: Math.max(360, time.implicitWidth + 110)
            height: 60
            radius: 30
            color: "#66000000"
            borderColor: Theme.gold
            borderWidth: 2
            Image {
                id: clock
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                source: "../../Art/Vured/Clock.svg"
                sourceSize.height: 40
            }
            Label {
                id: time
                anchors.left: clock.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.captionSize + 2
                wrapMode: Text.NoWrap
                text: ""
            }
        }

        // The cards stand on a circle seen edge-on: the screen places them as the carousel turns, the front one
        // whole and on top. A drag anywhere over them turns it.
        Item {
            id: cards
            anchors.horizontalCenter: parent.horizontalCenter
            y: 186
            width: parent.width / scale
            height: c0.height
            scale: 0.96
            transformOrigin: Item.Top
            VuredRoomCard { id: c0 }
            VuredRoomCard { id: c1 }
            VuredRoomCard { id: c2 }
        }

        UiButton {
            id: previous
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -560
            y: cards.y + cards.height * cards.scale / 2 - height / 2
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        UiButton {
            id: next
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 560
            y: previous.y
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowRight.svg"
        }

        Column {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 2
            anchors.top: parent.top
            anchors.topMargin: 12
            spacing: Theme.spacing
            UiButton {
                id: info
                width: 84; height: 84
                sprite: "Art/Lobby/RoundGold.svg"
                pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
                icon: "Art/Vured/Info.svg"
            }
            UiButton {
                id: tutorial
                width: 84; height: 84
                sprite: "Art/Lobby/RoundGold.svg"
                pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
                icon: "Art/Vured/Book.svg"
            }
            UiButton {
                id: feedback
                width: 84; height: 84
                sprite: "Art/Lobby/RoundGold.svg"
                pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
                icon: "Art/Icons/Feedback.svg"
            }
        }

        Item {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing + 6
            width: 84; height: 84
            UiButton {
                id: settings
                width: 84; height: 84
                sprite: "Art/Lobby/RoundGold.svg"
                pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
                icon: "Art/Icons/Settings.svg"
                // A mark while the terms or the privacy policy have changed.
                Rectangle {
                    id: legal
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 24; height: 24
                    radius: 12
                    color: "#d9463a"
                    border.color: Theme.ivory
                    border.width: 2
                }
            }
        }
        UiButton {
            id: leaderboard
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing + 6
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Leaderboard.svg"
        }

        UiButton {
            id: friendsButton
            anchors.right: leaderboard.left
            anchors.rightMargin: Theme.spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing + 6
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Icons/Friends.svg"
            // The count of friends online.
            Rectangle {
                id: friends
                property Item countText: friendsCount
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: -8
                anchors.topMargin: -8
                width: Math.max(30, friendsCount.implicitWidth + 14); height: 30
                radius: 15
                color: "#d9463a"
                border.color: Theme.ivory
                border.width: 2
                Label {
                    id: friendsCount
                    anchors.centerIn: parent
                    font.pixelSize: Theme.captionSize - 4
                    wrapMode: Text.NoWrap
                    text: ""
                }
            }
        }

        // A note at the foot of the screen while the server looks for a table; the cards stay pressable.
        Rectangle {
            id: veil
            anchors.fill: parent
            color: "transparent"
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacing
                width: veilText.implicitWidth + Theme.spacing * 4
                height: 56
                radius: 28
                color: "#99000000"
                Label {
                    id: veilText
                    anchors.centerIn: parent
                    font.pixelSize: Theme.captionSize
                    color: Theme.goldLight
                    wrapMode: Text.NoWrap
                    text: ""
                    SequentialAnimation on opacity {
                        running: veil.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0.4; duration: 700 }
                        NumberAnimation { from: 0.4; to: 1; duration: 700 }
                    }
                }
            }
        }
    }
}
