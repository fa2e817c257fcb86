import QtQuick
import Widgets

// One player of the Vured end popup: picture, name, chips won or lost and the experience gained; the winner's row
// glows with a crown.
Item {
    id: row
    property Item userProfile: photo.image
    property Item username: name
    property Item userChip: chips
    property Item experienceText: experience
    property Item winnerText: winnerLabel
    property Item drawText: drawLabel
    property Item crown: crownImage
    property Item winnerBg: glow
    property Item initial: initialLabel
    width: 720
    height: 74

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "#40000000"
    }
    Rectangle {
        id: glow
        anchors.fill: parent
        radius: 18
        color: "#33f0c454"
        border.color: Theme.gold
        border.width: 3
    }
    Rectangle {
        id: picture
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 56
        radius: 28
        color: "#5b2a8c"
        border.color: Theme.goldLight
        border.width: 2
        Label {
            id: initialLabel
            anchors.centerIn: parent
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            visible: !photo.ready
            text: ""
        }
        // The player's picture once it has arrived, cut to the circle within the rim; the initial stands in until
        // then.
        RoundPicture {
            id: photo
            anchors.fill: parent
            anchors.margins: 3
        }
        Image {
            id: crownImage
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: -12
            source: "../../Art/Sprites/icons/4.svg"
            sourceSize.height: 30
        }
    }
    Label {
        id: name
        x: 84
        anchors.verticalCenter: parent.verticalCenter
        width: 250
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.captionSize + 2
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: winnerLabel
        x: 340
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        color: Theme.goldLight
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: drawLabel
        x: 340
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: experience
        x: 464
        anchors.verticalCenter: parent.verticalCenter
        width: 90
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize - 2
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: chips
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        horizontalAlignment: Text.AlignRight
        color: Theme.goldLight
        font.pixelSize: Theme.captionSize + 2
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        text: ""
    }
}
