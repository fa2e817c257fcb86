import QtQuick
import Widgets

// The full-screen advertisement of the desktop's stand-in ads SDK, as a phone shows one: a made-up product that
// fills the screen, a countdown in the corner, and a close button once it has run out. A rewarded ad says what the
// wait earns.
Item {
    id: ad
    property bool fillsCanvas: true
    property bool rewarded: true
    property int secondsLeft: 5
    property Item closeButton: close
    property Item countdown: counter
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0f2a4a" }
            GradientStop { position: 1.0; color: "#061222" }
        }
    }

    // The product, drawn rather than fetched: a cup of tea that steams.
    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing * 2
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260; height: 240
            Rectangle {
                id: cup
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170; height: 150
                radius: 30
                color: "#fcf6e8"
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 18
                    width: 140; height: 34
                    radius: 17
                    color: "#b5461f"
                }
            }
            Rectangle {
                anchors.left: cup.right
                anchors.leftMargin: -14
                anchors.verticalCenter: cup.verticalCenter
                width: 60; height: 70
                radius: 30
                color: "transparent"
                border.color: "#fcf6e8"; border.width: 14
            }
            Repeater {
                model: 3
                Rectangle {
                    x: 70 + index * 40; y: 10 + (index % 2) * 16
                    width: 14; height: 60
                    radius: 7
                    color: "#80fcf6e8"
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        NumberAnimation { from: 0.2; to: 1; duration: 700 + index * 150 }
                        NumberAnimation { from: 1; to: 0.2; duration: 700 + index * 150 }
                    }
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#fcf6e8"
            font.pixelSize: 64
            text: "Çaydanlık Tea"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#9fc2e8"
            font.pixelSize: Theme.captionSize
            text: "A sample advertisement of the desktop build"
        }
    }

    // The mark that says what this is
    Rectangle {
        x: Theme.spacing * 2; y: Theme.spacing * 2
        width: 84; height: 44
        radius: 8
        color: "#e5b34c"
        Label {
            anchors.centerIn: parent
            color: "#3b2914"
            font.pixelSize: 26
            text: "AD"
        }
    }

    // The countdown, and then the way out. The countdown is a Pill: a rounded rectangle's pieces showed a seam through
    // its see-through fill on a window of another shape.
    Pill {
        id: counter
        visible: ad.secondsLeft > 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacing * 2
        width: counterText.implicitWidth + 48; height: 72
        color: "#99000000"
        borderColor: "#fcf6e8"; borderWidth: 3
        Label {
            id: counterText
            anchors.centerIn: parent
            color: "#fcf6e8"
            font.pixelSize: Theme.captionSize + 4
            wrapMode: Text.NoWrap
            text: (ad.rewarded ? "Reward in " : "") + ad.secondsLeft
        }
    }
    Rectangle {
        id: close
        visible: ad.secondsLeft <= 0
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
