import QtQuick
import Widgets

// The purchase sheet of the desktop's stand-in store, as a phone's store shows one: a white sheet risen from the
// bottom over the dimmed game, with the product, its price, and Buy and Cancel, in the game's language.
Item {
    id: sheet
    property bool fillsCanvas: true
    property string productTitle: ""
    property string productPrice: ""
    property string storeText: ""
    property string purchaseText: ""
    property string cancelText: ""
    property string buyText: ""
    property Item buyButton: buy
    property Item cancelButton: cancel
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
    }

    Rectangle {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -28
        width: 760
        height: 400
        radius: 28
        antialiasing: true
        color: "#ffffff"

        Label {
            id: store
            x: 48; y: 32
            color: "#5f6368"
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            text: sheet.storeText
        }
        Rectangle {
            x: 0; y: 80
            width: parent.width; height: 2
            color: "#e8eaed"
        }
        Label {
            id: title
            x: 48; y: 108
            width: parent.width - 96
            horizontalAlignment: Text.AlignLeft
            color: "#202124"
            font.pixelSize: Theme.bodySize + 4
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            text: sheet.productTitle
        }
        Label {
            x: 48; y: 164
            width: parent.width - 96
            horizontalAlignment: Text.AlignLeft
            color: "#5f6368"
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            text: sheet.purchaseText
        }
        Rectangle {
            id: cancel
            x: 48; y: 244
            width: 300; height: 88
            radius: 44
            antialiasing: true
            color: "#ffffff"
            border.color: "#dadce0"; border.width: 3
            Label {
                anchors.centerIn: parent
                color: "#01875f"
                font.pixelSize: Theme.buttonSize - 4
                wrapMode: Text.NoWrap
                text: sheet.cancelText
            }
        }
        Rectangle {
            id: buy
            x: parent.width - 48 - width; y: 244
            width: 300; height: 88
            radius: 44
            antialiasing: true
            color: "#01875f"
            Label {
                anchors.centerIn: parent
                color: "#ffffff"
                font.pixelSize: Theme.buttonSize - 4
                wrapMode: Text.NoWrap
                text: sheet.buyText
            }
        }
    }
}
