import QtQuick
import Widgets

// A ready-made chat phrase: a small button whose label stands on one line or, when that is too narrow, on two.
UiButton {
    id: phrase
    width: 156
    height: 64
    implicitWidth: 156
    textVisible: false
    sprite: "Art/Buttons/Gray.svg"
    pressedSprite: "Art/Buttons/GrayPressed.svg"
    Label {
        anchors.fill: parent
        anchors.bottomMargin: 8
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.85
        font.pixelSize: 18
        text: phrase.text
    }
}
