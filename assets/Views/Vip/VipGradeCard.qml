import QtQuick
import Quadrel.Platform
import Widgets

// One grade of the VIP center: its badge, name and where the player stands with it; a lock on grades still ahead.
UiButton {
    id: card
    property int grade: 0
    property bool locked: false
    property bool centred: false
    property bool own: false
    property Item gradeNameText: name
    property Item gradeStatusText: status
    property Item lockObject: lock
    readonly property var gradeColours: ["#d8925a", "#f2c14e", "#dfe6ec", "#4fcf8a", "#a6e4fa", "#e2566e", "#5d95ea"]
    width: 250
    height: 300
    sprite: ""
    pressedSprite: ""

    Rectangle {
        anchors.fill: parent
        radius: 32
        border.color: card.own ? Theme.goldLight : Theme.gold
        border.width: card.own ? 6 : 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelTop }
            GradientStop { position: 1.0; color: Theme.panelBottom }
        }
    }
    TintedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: 120; height: 134
        source: Qt.resolvedUrl("../../Art/Hud/VipShield.svg")
        color: card.gradeColours[Math.max(0, Math.min(card.gradeColours.length - 1, card.grade))]
    }
    Rectangle {
        visible: card.own && card.centred
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        width: parent.width - 24
        height: 56
        radius: 18
        color: "#66000000"
    }
    Label {
        id: name
        x: 12
        y: 160
        width: parent.width - 24
        height: 56
        color: Theme.goldLight
        font.pixelSize: card.own && card.centred ? Theme.captionSize + 6 : Theme.captionSize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: status
        x: 12
        y: 218
        width: parent.width - 24
        height: 64
        color: Theme.ivory
        font.pixelSize: card.own && card.centred ? Theme.captionSize : Theme.captionSize - 4
        text: ""
    }
    Image {
        id: lock
        visible: card.locked
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        source: Qt.resolvedUrl("../../Art/Lobby/LevelLock.svg")
        sourceSize.width: 52
        sourceSize.height: 52
    }
}
