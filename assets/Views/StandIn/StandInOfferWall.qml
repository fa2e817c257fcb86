import QtQuick
import Widgets

// The offer wall of the desktop's stand-in offer-wall SDK, as a phone's SDK shows one over the game: a full screen of
// offers that pay chips or tickets, here without any, and a close button that takes the player back to the game.
Item {
    id: wall
    property bool fillsCanvas: true
    property bool rewarded: false
    property int secondsLeft: 0
    property Item closeButton: close
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1d3b2c" }
            GradientStop { position: 1.0; color: "#0b1a13" }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 240
        spacing: Theme.spacing * 2
        Label {
            width: parent.width
            color: "#fcf6e8"
            font.pixelSize: 56
            text: "Offer wall"
        }
        Label {
            width: parent.width
            color: "#b7d8c4"
            font.pixelSize: Theme.bodySize
            text: "Install an app or try a service, and its chips or tickets come to your balance."
        }
        // Where the offers would be listed.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.8; height: 150
            radius: 20
            color: "#22fcf6e8"
            border.color: "#55fcf6e8"; border.width: 2
            Label {
                anchors.fill: parent
                anchors.margins: Theme.spacing
                color: "#fcf6e8"
                font.pixelSize: Theme.captionSize + 2
                text: "The desktop build lists no offers."
            }
        }
    }

    Rectangle {
        id: close
        visible: wall.secondsLeft <= 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacing * 2
        width: 84; height: 84
        radius: 42
        color: "#cc000000"
        border.color: "#fcf6e8"; border.width: 3
        Image {
            anchors.centerIn: parent
            source: "../../Art/Icons/Close.svg"
            sourceSize.height: 40
        }
    }
}
