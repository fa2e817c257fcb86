import QtQuick
import Widgets

// A player's picture in a rounded gold rim; the player's initial stands in until the picture has arrived.
Rectangle {
    id: face
    property string picture: ""
    property string initial: ""
    width: 120
    height: 120
    radius: 22
    color: Theme.wood
    border.color: Theme.gold
    border.width: 4
    Label {
        anchors.fill: parent
        visible: !image.ready
        font.pixelSize: face.height * 0.45
        text: face.initial
    }
    RoundPicture {
        id: image
        anchors.fill: parent
        anchors.margins: 4
        radius: parent.radius - 4
        source: face.picture
    }
}
