import QtQuick
import Widgets

// One term of the daily bonus's sum: its caption above, its chips beneath.
Rectangle {
    id: part
    property Item captionLabel: caption
    property Item valueLabel: value
    property bool highlighted: false
    width: 190; height: 112
    radius: 22
    color: highlighted ? "#40e5b34c" : "#30000000"
    border.color: highlighted ? Theme.gold : "#55f8dc85"
    border.width: highlighted ? 3 : 2
    Label {
        id: caption
        x: 8; y: 10
        width: parent.width - 16
        height: 34
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize - 4
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: value
        x: 8; y: 50
        width: parent.width - 16
        height: 50
        color: part.highlighted ? Theme.goldLight : Theme.textLight
        font.pixelSize: Theme.bodySize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        wrapMode: Text.NoWrap
        text: ""
    }
}
