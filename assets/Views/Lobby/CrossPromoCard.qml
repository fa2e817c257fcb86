import QtQuick
import Widgets

// A card that advertises another game of the maker: its initial on a tile, its name and a button to its store page.
Item {
    id: card
    property Item titleLabel: title
    property Item subtitleLabel: subtitle
    property Item playButton: play
    property string initial: ""
    property color accent: Theme.gold
    // As tall as the row makes it, like the game-mode cards beside it.
    width: 280
    height: 440

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.shadowOffset
        anchors.bottomMargin: -Theme.shadowOffset
        radius: Theme.panelRadius
        color: Theme.shadow
    }
    // The software renderer draws a rounded panel in pieces, which leave a hairline at a fractional scale: plain wood
    // behind the joins fills it.
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Theme.panelRadius - 4
        anchors.rightMargin: Theme.panelRadius - 4
        color: Theme.wood
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.wood
        border.color: card.accent
        border.width: Theme.panelBorder
        Rectangle {
            anchors.fill: parent
            anchors.margins: 12
            radius: Theme.panelRadius - 12
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
        }
    }
    // The game's tile stands in what the texts and the button leave free at the top.
    Item {
        id: tileRoom
        anchors.top: parent.top
        anchors.topMargin: 22
        anchors.bottom: title.top
        anchors.bottomMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        Rectangle {
            id: tile
            readonly property real size: Math.max(0.4, Math.min(1.2, tileRoom.height / 118))
            anchors.centerIn: parent
            width: 88 * size; height: 118 * size
            radius: 14 * size
            color: Theme.ivory
            border.color: Theme.ivoryShade
            border.width: 3
            Label {
                anchors.centerIn: parent
                color: card.accent
                font.pixelSize: 64 * tile.size
                wrapMode: Text.NoWrap
                text: card.initial
            }
        }
    }
    Label {
        id: title
        anchors.bottom: subtitle.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        height: 46
        font.pixelSize: Theme.headingSize - 10
        color: Theme.goldLight
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
        text: ""
    }
    Label {
        id: subtitle
        anchors.bottom: play.top
        anchors.bottomMargin: Theme.spacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        height: 60
        font.pixelSize: Theme.captionSize - 2
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        fontSizeMode: Text.Fit
        minimumPixelSize: 15
        text: ""
    }
    UiButton {
        id: play
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 84
        textSize: Theme.buttonSize - 4
    }
}
