import QtQuick
import Widgets

// One game-mode card of the main screen: a wooden-rimmed panel with its emblem, title, players and join button.
Item {
    id: card
    property Item titleLabel: title
    property Item subtitleLabel: subtitle
    property Item playerCountLabel: players
    property Item durationLabel: duration
    property Item joinButton: join
    property Item secondaryButton: secondary
    property Item lockedBadge: badge
    property Item lockedLabel: lockText
    property color accent: Theme.gold
    property string emblem: "Art/Lobby/ClassicEmblem.svg"
    width: 400
    height: 470

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.shadowOffset
        anchors.bottomMargin: -Theme.shadowOffset
        radius: Theme.panelRadius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.wood
        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: Theme.panelRadius - 8
            border.color: card.accent
            border.width: Theme.panelBorder
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
        }
    }
    Image {
        id: art
        anchors.top: parent.top
        anchors.topMargin: 22
        anchors.horizontalCenter: parent.horizontalCenter
        source: Qt.resolvedUrl("../../" + card.emblem)
        sourceSize.width: 100
        sourceSize.height: 100
    }
    Label {
        id: title
        anchors.top: art.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing * 2
        height: 50
        font.pixelSize: Theme.headingSize - 10
        color: Theme.goldLight
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
        text: ""
    }
    Label {
        id: subtitle
        anchors.top: title.bottom
        anchors.topMargin: 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing * 2
        height: 34
        font.pixelSize: Theme.captionSize
        color: Theme.textMuted
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        text: ""
    }
    Label {
        id: players
        anchors.bottom: join.top
        anchors.bottomMargin: Theme.spacing / 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing * 2
        height: 34
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        text: ""
    }
    UiButton {
        id: join
        anchors.bottom: secondary.top
        anchors.bottomMargin: Theme.spacing / 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: 96
    }
    UiButton {
        id: secondary
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 280
        height: 76
        sprite: "Art/Buttons/Gray.svg"
        pressedSprite: "Art/Buttons/GrayPressed.svg"
        disabledSprite: "Art/Buttons/Gray.svg"
    }
    // The countdown of a timed mode, where the other cards have their second button.
    Rectangle {
        id: duration
        property alias text: durationText.text
        visible: false
        anchors.fill: secondary
        radius: height / 2
        color: "#55000000"
        border.color: card.accent
        border.width: 2
        Label {
            id: durationText
            anchors.fill: parent
            anchors.margins: Theme.spacing
            font.pixelSize: Theme.captionSize
            color: Theme.goldLight
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            text: ""
        }
    }
    Rectangle {
        id: badge
        visible: false
        anchors.top: join.top
        anchors.bottom: secondary.bottom
        anchors.left: join.left
        anchors.right: join.right
        radius: height / 2
        color: "#99000000"
        border.color: Theme.goldDark
        border.width: 3
        Label {
            id: lockText
            anchors.fill: parent
            anchors.margins: Theme.spacing
            font.pixelSize: Theme.captionSize
            color: Theme.goldLight
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            text: ""
        }
    }
}
