import QtQuick
import Widgets

// One row of the result popup: the player's picture (the initial until it loads), name, chips won, experience
// gained and the result. The winner's row is taller, gold-rimmed and crowned.
Item {
    id: area
    property bool winnerLayout: false
    property string pictureUrl: ""
    property color winnerColor: Theme.goldLight
    property color drawColor: Theme.textMuted
    property Item nameText: name
    property Item chipText: chips
    property Item levelText: level
    property Item crown: crownImage
    property Item resultText: result
    property Item background: plate
    width: 860
    height: 76
    visible: false

    Rectangle {
        id: plate
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        radius: 22
        color: area.winnerLayout ? "#40e5b34c" : "#30000000"
        border.color: area.winnerLayout ? Theme.gold : "#33f8dc85"
        border.width: area.winnerLayout ? 3 : 2
    }
    Rectangle {
        id: avatar
        x: 50 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: area.height - 24
        height: width
        radius: width / 2
        color: Theme.ivory
        border.color: area.winnerLayout ? Theme.gold : Theme.ivoryShade
        border.width: 3
        Label {
            anchors.centerIn: parent
            visible: !picture.ready
            color: Theme.textDark
            font.pixelSize: avatar.height * 0.5
            text: name.text.length > 0 ? name.text.charAt(0).toUpperCase() : ""
        }
        RoundPicture {
            id: picture
            anchors.fill: parent
            anchors.margins: 4
            source: area.pictureUrl
        }
    }
    Image {
        id: crownImage
        anchors.horizontalCenter: avatar.horizontalCenter
        anchors.bottom: avatar.top
        anchors.bottomMargin: -14
        source: Qt.resolvedUrl("../../Art/GamePopups/Crown.svg")
        sourceSize.width: 52
        visible: false
        rotation: -12
    }
    Label {
        id: name
        x: 100
        anchors.verticalCenter: parent.verticalCenter
        width: 250
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        font.pixelSize: area.winnerLayout ? Theme.bodySize : Theme.captionSize + 2
        text: ""
    }
    Row {
        id: figures
        x: 366
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing / 2
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg")
            sourceSize.height: 34
        }
        Label {
            id: chips
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            color: area.winnerLayout ? Theme.goldLight : Theme.textLight
            font.pixelSize: Theme.captionSize + 2
            text: ""
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: Qt.resolvedUrl("../../Art/GamePopups/Experience.svg")
            sourceSize.height: 34
        }
        Label {
            id: level
            anchors.verticalCenter: parent.verticalCenter
            width: 100
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.captionSize + 2
            text: ""
        }
    }
    Label {
        id: result
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.captionSize + 4
        visible: false
        text: ""
    }
}
