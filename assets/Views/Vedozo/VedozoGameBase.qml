import QtQuick
import Widgets

// The race table's felt, with the race's crown faint in the middle and the badge that lights when the sorted rack
// holds sets and runs, and when it holds pairs.
Item {
    id: background
    property bool fillsCanvas: true
    property Item groupsBadge: groups
    property Item pairsBadge: pairs
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.feltDark }
            GradientStop { position: 0.45; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    FeltLight {
        anchors.centerIn: parent
        width: parent.width * 0.86
        height: parent.height * 0.8
        color: "#14ffffff"
    }
    Image {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        source: "../../Art/Vedozo/Crown.svg"
        sourceSize.width: 260
        opacity: 0.18
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: 24
        spacing: Theme.spacing
        Rectangle {
            id: groups
            width: 180; height: 56; radius: 28
            color: "#55000000"
            border.color: Theme.gold; border.width: 3
            Label { anchors.centerIn: parent; text: "123  777"; font.pixelSize: Theme.captionSize; color: Theme.ivory }
        }
        Rectangle {
            id: pairs
            width: 140; height: 56; radius: 28
            color: "#55000000"
            border.color: Theme.gold; border.width: 3
            Label { anchors.centerIn: parent; text: "55  99"; font.pixelSize: Theme.captionSize; color: Theme.ivory }
        }
    }
}
