import QtQuick
import QtQuick.Shapes
import Widgets

// One game-mode card of the main screen: a wooden-rimmed panel with its emblem, title, players and join button.
Item {
    id: card
    property Item titleLabel: title
    property Item subtitleLabel: subtitle
    property Item playerCountLabel: players
    property Item durationLabel: duration
    property Item durationTextLabel: durationText
    property Item joinButton: join
    property Item secondaryButton: secondary
    property Item lockedBadge: badge
    property Item lockedLabel: lockText
    property color accent: Theme.gold
    property string emblem: "Art/Lobby/ClassicEmblem.svg"
    // As tall as the row makes it; the emblem takes what height the texts and buttons leave.
    width: 280
    height: 440
    // A short card keeps its emblem by giving its texts less room.
    readonly property bool compact: height < 420
    // Whether any of the card lies within the row's view. Its panels and its emblem are left out of the drawing while
    // none of it does: the renderer would walk them at every drawing of the screen to cut them all away. The card keeps
    // its place in the row; its texts stay shown, since the shown cards' titles share the size at which each fits, and
    // its buttons and what the view shows or hides stay as they are.
    property bool inView: true

    // The shadow, the wood and the rimmed panel are whole paths: the software renderer draws a rounded rectangle in
    // pieces, whose joins leave hairlines at a fractional scale.
    Pill {
        visible: card.inView
        anchors.fill: parent
        anchors.topMargin: Theme.shadowOffset
        anchors.bottomMargin: -Theme.shadowOffset
        radius: Theme.panelRadius
        color: Theme.shadow
    }
    Pill {
        visible: card.inView
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.wood
        Pill {
            id: panel
            anchors.fill: parent
            anchors.margins: 10
            radius: Theme.panelRadius - 8
            borderColor: card.accent
            borderWidth: Theme.panelBorder
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: panel.height
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
        }
    }
    // The emblem stands in the middle of what the texts and buttons leave free at the top, as large as that room
    // allows.
    Image {
        id: art
        visible: card.inView
        readonly property real room: title.y - 18
        readonly property real side: Math.max(40, Math.min(150, room))
        // The middle of a length as an anchor finds it, which moves it by half a unit for an odd whole part.
        function middle(length) { return Math.floor(length) % 2 ? (length + 1) / 2 : length / 2; }
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18 + middle(room) - middle(side)
        width: side
        height: side
        source: Qt.resolvedUrl("../../" + card.emblem)
        sourceSize.width: side
        sourceSize.height: side
    }
    Label {
        id: title
        anchors.bottom: subtitle.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        height: card.compact ? 40 : 46
        font.pixelSize: Theme.headingSize - 10
        color: Theme.goldLight
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
        text: ""
    }
    Label {
        id: subtitle
        anchors.bottom: players.top
        anchors.bottomMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        height: card.compact ? 46 : 56
        font.pixelSize: Theme.captionSize - 2
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
        fontSizeMode: Text.Fit
        minimumPixelSize: 15
        text: ""
    }
    Label {
        id: players
        anchors.bottom: join.top
        anchors.bottomMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        height: card.compact ? 26 : 30
        font.pixelSize: Theme.captionSize - 2
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
        text: ""
    }
    UiButton {
        id: join
        anchors.bottom: secondary.top
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 84
        textSize: Theme.buttonSize - 4
        // A mode that takes no entry now (a timed mode between its periods, watch-and-play with none of the day's
        // entries left) shows its button resting.
        disabledSprite: "Art/Buttons/Gray.svg"
    }
    UiButton {
        id: secondary
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 68
        textSize: Theme.buttonSize - 8
        sprite: "Art/Buttons/Gray.svg"
        pressedSprite: "Art/Buttons/GrayPressed.svg"
        disabledSprite: "Art/Buttons/Gray.svg"
    }
    // The countdown of a timed mode, where the other cards have their second button.
    Pill {
        id: duration
        property alias text: durationText.text
        visible: false
        anchors.fill: secondary
        radius: height / 2
        color: "#55000000"
        borderColor: card.accent
        borderWidth: 2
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
    Pill {
        id: badge
        visible: false
        anchors.top: join.top
        anchors.bottom: secondary.bottom
        anchors.left: join.left
        anchors.right: join.right
        color: "#99000000"
        borderColor: Theme.goldDark
        borderWidth: 3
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
