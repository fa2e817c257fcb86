import QtQuick
import Widgets

// One player already waiting at a table: picture, name and chips. Its texts are drawn plainly.
Item {
    id: slot
    property bool shown: false
    property string name: ""
    property string chips: ""
    property string initial: ""
    property string picture: ""
    width: 180
    height: 230
    opacity: shown ? 1 : 0.35

    PlayerFace {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120
        picture: slot.shown ? slot.picture : ""
        initial: slot.shown ? slot.initial : "?"
    }
    Label {
        y: 128
        width: parent.width
        height: 44
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: Theme.captionSize
        text: slot.name
    }
    Label {
        y: 172
        width: parent.width
        height: 40
        wrapMode: Text.NoWrap
        textFormat: Text.PlainText
        color: Theme.goldLight
        font.pixelSize: Theme.captionSize
        text: slot.chips
    }
}
