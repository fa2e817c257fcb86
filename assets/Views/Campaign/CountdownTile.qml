import QtQuick
import Widgets

// Two digits of a countdown on a dark tile.
Rectangle {
    property Item digits: label
    width: 74
    height: 56
    radius: 12
    color: "#99000000"
    border.color: "#66f8dc85"
    border.width: 2
    Label {
        id: label
        anchors.fill: parent
        anchors.margins: 4
        color: Theme.goldLight
        font.pixelSize: Theme.bodySize
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        text: ""
    }
}
