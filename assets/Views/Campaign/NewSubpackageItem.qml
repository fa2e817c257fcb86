import QtQuick
import Widgets

// One package of the newer special offer: a sub-package card with room for a price before the offer, which the
// layout may fill and the game leaves as it is.
SubPackageItem {
    property Item oldPrice: oldPriceLabel

    Label {
        id: oldPriceLabel
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 10
        color: "#8a6a45"
        style: Text.Normal
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        visible: text !== ""
        text: ""
    }
}
