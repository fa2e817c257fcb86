import QtQuick
import Widgets

// One seat of a table card: the seated player's picture and name, or a round button to sit down.
Item {
    id: seat
    property bool vip: false
    property Item nameLabel: name
    property Item profileButton: profile
    property Item sitButton: sit
    property Item sitFrame: frame
    property Item pictureImage: picture.image
    width: 150
    height: 140

    Rectangle {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 100; height: 100
        radius: 50
        color: "#33000000"
        border.color: seat.vip ? Theme.goldLight : "#88f8dc85"
        border.width: 3
    }
    UiButton {
        id: sit
        anchors.centerIn: frame
        width: 84; height: 84
        sprite: seat.vip ? "Art/Lobby/RoundGold.svg" : "Art/Buttons/Green.svg"
        pressedSprite: seat.vip ? "Art/Lobby/RoundGoldPressed.svg" : "Art/Buttons/GreenPressed.svg"
        text: "+"
    }
    UiButton {
        id: profile
        anchors.centerIn: frame
        width: 100; height: 100
        sprite: seat.vip ? "Art/Lobby/RoundGold.svg" : "Art/Lobby/RoundGray.svg"
        pressedSprite: seat.vip ? "Art/Lobby/RoundGoldPressed.svg" : "Art/Lobby/RoundGray.svg"
        // The player's initial until the picture has loaded.
        Label {
            anchors.centerIn: parent
            visible: !picture.ready
            color: Theme.textDark
            font.pixelSize: Theme.headingSize
            text: name.text.length > 0 ? name.text.charAt(0).toUpperCase() : ""
        }
        // The picture, cut to the circle; filled from the picture cache once the player's picture has arrived.
        RoundPicture {
            id: picture
            anchors.fill: parent
            anchors.margins: 8
        }
    }
    Label {
        id: name
        anchors.top: frame.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        visible: profile.visible
        color: "white"
        font.pixelSize: Theme.captionSize - 2
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        text: ""
    }
}
