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
    width: 300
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
    Rectangle {
        id: tile
        anchors.top: parent.top
        anchors.topMargin: 34
        anchors.horizontalCenter: parent.horizontalCenter
        width: 88; height: 118
        radius: 14
        color: Theme.ivory
        border.color: Theme.ivoryShade
        border.width: 3
        Label {
            anchors.centerIn: parent
            color: card.accent
            font.pixelSize: 64
            wrapMode: Text.NoWrap
            text: card.initial
        }
    }
    Label {
        id: title
        anchors.top: tile.bottom
        anchors.topMargin: Theme.spacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacing * 2
        anchors.rightMargin: Theme.spacing * 2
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
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacing * 2
        anchors.rightMargin: Theme.spacing * 2
        height: 70
        font.pixelSize: Theme.captionSize
        color: Theme.textMuted
        text: ""
    }
    UiButton {
        id: play
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 96
    }
}
