import QtQuick
import Quadrel.Platform
import Widgets

// One package of the special offer: the amount, the amount before the offer struck through, and the price.
UiButton {
    id: card
    property Item amount: amountLabel
    property Item amountLower: lowerLabel
    property Item price: priceLabel
    width: 300
    height: 300
    sprite: "Art/Store/Card.svg"
    pressedSprite: "Art/Store/CardPressed.svg"

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: 150; height: 104
        fillMode: Image.PreserveAspectFit
        source: Qt.resolvedUrl("../../Art/Store/ChipStack.svg")
        sourceSize.width: 150
        sourceSize.height: 104
    }
    Label {
        id: lowerLabel
        x: 16; y: 124
        width: parent.width - 32; height: 34
        color: "#8a6a45"
        style: Text.Normal
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        text: ""
        Rectangle {
            anchors.centerIn: parent
            width: parent.contentWidth + 12
            height: 4
            radius: 2
            rotation: -6
            color: "#d9412b"
        }
    }
    Label {
        id: amountLabel
        x: 16; y: 160
        width: parent.width - 32; height: 48
        color: "#2e7d32"
        style: Text.Normal
        font.pixelSize: Theme.bodySize + 4
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        wrapMode: Text.NoWrap
        text: ""
    }
    Rectangle {
        x: 20
        y: parent.height - 74
        width: parent.width - 40
        height: 54
        radius: 27
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#7fd36a" }
            GradientStop { position: 1.0; color: "#3f9a3c" }
        }
        border.color: Theme.goldLight
        border.width: 3
        Label {
            id: priceLabel
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            font.pixelSize: Theme.captionSize + 4
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            wrapMode: Text.NoWrap
            text: ""
        }
    }
}
