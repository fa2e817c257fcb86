import QtQuick
import Widgets

// A ready-made chat phrase: a small button whose label fits its width.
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
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        font.pixelSize: Theme.captionSize
        text: phrase.text
    }
}
