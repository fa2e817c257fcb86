import QtQuick
import Widgets

// The login screen: the game's name over the felt, a fan of tiles, and the sign-in buttons on a rounded panel; while
// a sign-in runs, a gold progress bar with its caption takes the buttons' place.
Item {
    id: screen
    property bool fillsCanvas: true
    property Item buttonsContainer: buttons
    property Item appleLoginButton: apple
    property Item facebookLoginButton: facebook
    property Item guestButton: guest
    property Item emailLoginButton: email
    property Item loadingContainer: loading
    property Item loadingBar: bar
    property Item connectingText: connecting
    property Item tagline: subtitle
    property Item feedbackButton: feedback
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.feltDark }
            GradientStop { position: 0.5; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 30
        radius: 60
        color: "transparent"
        border.color: "#66e5b34c"; border.width: 4
    }

    // Logo, tagline and buttons stand in the middle; a short screen (20:9) shrinks them so that all stays in the frame.
    Column {
        id: content
        anchors.centerIn: parent
        scale: Math.min(1, (screen.height - 120) / height)
        Row {
            id: fan
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: -18
            Repeater {
                model: [{ n: "7", c: "#c8372d" }, { n: "8", c: "#2b5fb3" }, { n: "9", c: "#222222" }, { n: "10", c: "#e0a21b" }]
                Item {
                    width: 92; height: 124
                    rotation: (index - 1.5) * 9
                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: 6; anchors.leftMargin: 3; anchors.rightMargin: -3; anchors.bottomMargin: -6
                        radius: 12; color: Theme.shadow
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Theme.ivory }
                            GradientStop { position: 1.0; color: Theme.ivoryShade }
                        }
                        Text {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -8
                            text: modelData.n
                            color: modelData.c
                            font.family: Theme.fontFamily
                            font.weight: Font.Black
                            font.pixelSize: 56
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 18 }
        Text {
            id: logo
            // 0 to 1 as the shine passes over the name.
            property real shine: 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Quadrel"
            color: Theme.gold
            style: Text.Raised
            styleColor: Theme.goldDark
            font.family: Theme.fontFamily
            font.weight: Theme.fontWeight
            font.pixelSize: 96
            Text {
                id: logoShiny
                anchors.fill: parent
                text: parent.text
                color: Theme.goldLight
                font: parent.font
                opacity: 0.8 * Math.sin(Math.PI * parent.shine)
            }
            // Shine, then a breath in and out, once as the screen comes: then the name rests, and the
            // still screen costs nothing to show.
            SequentialAnimation {
                running: screen.visible
                NumberAnimation { target: logo; property: "shine"; from: 0; to: 1; duration: 1500 }
                NumberAnimation { target: logo; property: "scale"; to: 1.025; duration: 750; easing.type: Easing.InBack }
                NumberAnimation { target: logo; property: "scale"; to: 1; duration: 750; easing.type: Easing.OutBack }
            }
        }
        Item { width: 1; height: 6 }
        Label {
            id: subtitle
            anchors.horizontalCenter: parent.horizontalCenter
            // Wide enough for the tagline on one line in both languages; a longer one wraps.
            width: 1160
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            text: ""
        }

        Item { width: 1; height: 3 * Theme.spacing }
        // The buttons, or the bar in their place, on a stage at least as tall as the two buttons of the usual offer;
        // a third one (e-mail while the social network is down) makes it taller, and the whole shrinks to fit.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            height: Math.max(2 * Theme.buttonHeight + Theme.spacing, buttons.height)
            Column {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                UiButton { id: guest; width: 460 }
                UiButton { id: facebook; width: 460; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                UiButton { id: email; width: 460; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
                UiButton { id: apple; width: 460; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            }
            Column {
                id: loading
                visible: false
                y: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                Rectangle {
                    width: 620; height: 40; radius: 20
                    color: Theme.feltDark
                    border.color: Theme.goldDark; border.width: 3
                    Rectangle {
                        id: bar
                        property real value: 0
                        x: 4; y: 4
                        height: parent.height - 8
                        width: Math.max(height, (parent.width - 8) * Math.min(1, Math.max(0, value)))
                        // The fill's end is cut square until the bar is all but full, then rounded.
                        radius: value >= 0.99 ? height / 2 : 4
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Theme.goldLight }
                            GradientStop { position: 1.0; color: Theme.gold }
                        }
                    }
                }
                // The caption's body stays in place while its trailing dots come and go.
                Label {
                    id: connecting
                    width: 620
                    horizontalAlignment: Text.AlignLeft
                    leftPadding: Math.max(0, (width - captionBody.advanceWidth) / 2)
                    text: ""
                    TextMetrics {
                        id: captionBody
                        font: connecting.font
                        text: connecting.text.replace(/\.+$/, "")
                    }
                }
            }
        }
    }

    // Write to us, also before signing in.
    UiButton {
        id: feedback
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 70
        anchors.bottomMargin: 62
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Icons/Chat.svg"
    }
}
