import QtQuick
import QtQuick.Shapes
import Widgets

// One Vured table: its stake in large digits, the balances it admits, and the button to ask for a seat.
Item {
    id: card
    property bool front: false
    // How far back on the carousel the card stands: 0 in front, 1 farthest back.
    property real shade: 0
    property Item betText: bet
    property Item minText: minRow.value
    property Item maxText: maxRow.value
    property Item betCaption: betCaptionText
    property Item playNowButton: play
    property Item cancelPlayNowButton: cancel
    property Item fillTableButton: fill
    // Where the lobby's countdown stands above the cards.
    property Item timerPositioner: timerSpot
    width: 340
    height: 420

    Item {
        id: timerSpot
        anchors.horizontalCenter: parent.horizontalCenter
        y: -84
        width: 1
        height: 1
    }

    // Whole paths, not pieced rounded rectangles, whose joins show as seams when the carousel scales the card.
    Pill {
        anchors.fill: parent
        anchors.topMargin: Theme.shadowOffset
        radius: Theme.panelRadius
        color: Theme.shadow
    }
    Pill {
        id: panel
        anchors.fill: parent
        anchors.bottomMargin: Theme.shadowOffset
        radius: Theme.panelRadius
        borderWidth: Theme.panelBorder
        borderColor: card.front ? Theme.goldLight : "#8f6bbf"
        fillGradient: LinearGradient {
            x1: 0; y1: 0; x2: 0; y2: panel.height
            GradientStop { position: 0.0; color: "#5b2a8c" }
            GradientStop { position: 1.0; color: "#2a1046" }
        }
    }

    Label {
        id: betCaptionText
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing * 1.5
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: bet
        anchors.top: betCaptionText.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.spacing * 2
        height: 72
        color: Theme.goldLight
        font.pixelSize: Theme.headingSize + 4
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        wrapMode: Text.NoWrap
        style: Text.Raised; styleColor: "#66000000"
        text: ""
    }

    Column {
        anchors.top: bet.bottom
        anchors.topMargin: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.spacing * 3
        spacing: Theme.spacing / 2

        component Range: Pill {
            property alias caption: captionLabel
            property alias value: valueLabel
            width: parent ? parent.width : 0
            height: 64
            radius: 32
            color: "#40000000"
            borderColor: "#55f8dc85"
            borderWidth: 2
            Label {
                id: captionLabel
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing * 1.5
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.4
                horizontalAlignment: Text.AlignLeft
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
                wrapMode: Text.NoWrap
                text: ""
            }
            Label {
                id: valueLabel
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing * 1.5
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.55
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.captionSize + 2
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                wrapMode: Text.NoWrap
                text: ""
            }
        }
        Range { id: minRow }
        Range { id: maxRow }
    }
    property Item minCaption: minRow.caption
    property Item maxCaption: maxRow.caption

    UiButton {
        id: play
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 2
        width: 260
        height: 92
    }
    UiButton {
        id: cancel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 2
        width: 260
        height: 92
        sprite: "Art/Buttons/Red.svg"
        pressedSprite: "Art/Buttons/RedPressed.svg"
    }
    UiButton {
        id: fill
        visible: false
        width: 1
        height: 1
    }

    // Cards further back sink into the dark.
    Pill {
        anchors.fill: parent
        anchors.bottomMargin: Theme.shadowOffset
        radius: Theme.panelRadius
        color: "#000000"
        opacity: card.shade * 0.45
        visible: opacity > 0
    }
}
