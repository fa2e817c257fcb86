import QtQuick
import Widgets

// The way back of a screen that the top bar stands over, with the screen's title beside it: a round gold button with
// the arrow, which does what the back key does. It goes at the top of the screen's stage, under the top bar, so that
// a player without a back key always sees a way out.
Item {
    id: header
    property Item backButton: back
    property Item titleLabel: title
    // Room that the title leaves at its right for what the screen puts beside it
    property real titleRightMargin: 0
    height: 100
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    UiButton {
        id: back
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Lobby/ArrowLeft.svg"
    }
    Label {
        id: title
        anchors.left: back.right
        anchors.leftMargin: Theme.spacing
        anchors.right: parent.right
        anchors.rightMargin: header.titleRightMargin
        anchors.verticalCenter: parent.verticalCenter
        height: 68
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: Theme.goldLight
        font.pixelSize: Theme.headingSize
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
        style: Text.Raised; styleColor: "#88000000"
    }
}
