import QtQuick
import Quadrel.Platform
import Widgets

// One product of the store: its picture, amount and price, a VIP band with the points it brings, and, for a campaign
// or a VIP advantage, the plain amount struck through beside the better one. The view moves the amount and the
// picture to their `campaign...` places when the struck-through line shows.
UiButton {
    id: card
    // The offer wall's button of its tab.
    property bool isTapJoy: false
    property Item chipAmountText: amount
    property Item campaignChipAmountText: campaignAmount
    property Item priceText: price
    property Item vipText: vipLabel
    property Item vipBand: band
    property Item campaignLineImage: strike
    property Item mostPurchased: popular
    property Item productImage: picture
    property Item tutorialHand: hand
    property string picture: "Art/Store/ChipStack.svg"
    // Where the amount and the picture stand, and how tall the picture is, while the struck-through line shows.
    property real campaignAmountY: 84
    property real campaignImageY: 8
    property real campaignImageHeight: 80
    width: 352
    height: 228
    sprite: "Art/Store/Card.svg"
    pressedSprite: "Art/Store/CardPressed.svg"

    Image {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 150; height: 104
        fillMode: Image.PreserveAspectFit
        source: Qt.resolvedUrl("../../" + card.picture)
        sourceSize.width: 150
        sourceSize.height: 104
    }
    Label {
        id: amount
        x: 16
        y: 118
        width: parent.width - 32
        height: 42
        color: Theme.textDark
        style: Text.Normal
        font.pixelSize: Theme.bodySize + 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        wrapMode: Text.NoWrap
        text: ""
        // The struck-through line over the plain amount.
        Rectangle {
            id: strike
            visible: false
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.contentWidth + 16)
            height: 5
            radius: 2
            rotation: -8
            color: "#d9412b"
        }
    }
    Label {
        id: campaignAmount
        visible: false
        x: 16
        y: 122
        width: parent.width - 32
        height: 40
        color: "#2e7d32"
        style: Text.Normal
        font.pixelSize: Theme.bodySize + 4
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        wrapMode: Text.NoWrap
        text: ""
    }
    // The price bar along the foot of the card.
    Rectangle {
        x: 20
        y: parent.height - 62
        width: parent.width - 40
        height: 48
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#7fd36a" }
            GradientStop { position: 1.0; color: "#3f9a3c" }
        }
        border.color: Theme.goldLight
        border.width: 3
        Label {
            id: price
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            font.pixelSize: Theme.captionSize + 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            wrapMode: Text.NoWrap
            text: ""
        }
    }
    Rectangle {
        id: band
        visible: false
        x: parent.width - width - 14
        y: 14
        width: bandRow.implicitWidth + 2 * Theme.spacing
        height: 36
        radius: 18
        color: "#3b6fd1"
        border.color: "#a6e4fa"
        border.width: 2
        // The view writes the points; the band itself says what they are.
        Row {
            id: bandRow
            anchors.centerIn: parent
            spacing: 6
            Label {
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.captionSize - 8
                font.bold: true
                color: "#a6e4fa"
                text: "VIP"
            }
            Label {
                id: vipLabel
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.captionSize - 4
                text: ""
            }
        }
    }
    Rectangle {
        id: popular
        visible: false
        x: 14
        y: 14
        width: 96
        height: 32
        radius: 16
        color: "#d9412b"
    }
    // Where the hint's pointer points when this product's purchase was just cancelled.
    Item {
        id: hand
        x: parent.width * 0.62
        y: parent.height * 0.55
        width: 1; height: 1
    }
}
