import QtQuick
import Widgets

// The race table's felt, with the race's crown faint in the middle and the badge that lights when the sorted rack
// holds sets and runs, and when it holds pairs.
Item {
    id: background
    property bool fillsCanvas: true
    property Item groupsBadge: groups
    property Item pairsBadge: pairs
    property Item groupsCaption: groupsLabel
    property Item pairsCaption: pairsLabel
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
    // A small tile of the badge
    component BadgeTile: Rectangle {
        property int number: 1
        property color ink: "#c8322a"
        width: 30; height: 40; radius: 6
        color: Theme.ivory
        border.color: Theme.ivoryShade; border.width: 2
        Text {
            anchors.centerIn: parent
            text: parent.number
            color: parent.ink
            font.family: Theme.fontFamily
            font.weight: Theme.fontWeight
            font.pixelSize: 24
        }
    }
    // What the sorted rack holds: sets and runs, and pairs. A kind the rack holds lights gold; its caption names it.
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 30
        y: 24
        spacing: Theme.spacing
        Pill {
            id: groups
            width: groupsFace.width + 2 * Theme.spacing; height: 64
            color: "#55000000"
            borderColor: Theme.gold; borderWidth: 3
            Row {
                id: groupsFace
                anchors.centerIn: parent
                spacing: 4
                BadgeTile { number: 1; ink: "#c8322a" }
                BadgeTile { number: 2; ink: "#c8322a" }
                BadgeTile { number: 3; ink: "#c8322a" }
                Label {
                    id: groupsLabel
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 8
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.captionSize
                    color: Theme.ivory
                }
            }
        }
        Pill {
            id: pairs
            width: pairsFace.width + 2 * Theme.spacing; height: 64
            color: "#55000000"
            borderColor: Theme.gold; borderWidth: 3
            Row {
                id: pairsFace
                anchors.centerIn: parent
                spacing: 4
                BadgeTile { number: 5; ink: "#2459b8" }
                BadgeTile { number: 5; ink: "#2459b8" }
                Label {
                    id: pairsLabel
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 8
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.captionSize
                    color: Theme.ivory
                }
            }
        }
    }
}
