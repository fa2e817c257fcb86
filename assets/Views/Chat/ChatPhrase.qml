import QtQuick
import Widgets

// A ready-made chat phrase: a small button whose label fits its width.
UiButton {
    id: phrase
    width: 236
    height: 64
    implicitWidth: 236
    textVisible: false
    sprite: "Art/Buttons/Gray.svg"
    pressedSprite: "Art/Buttons/GrayPressed.svg"
    Label {
        anchors.fill: parent
        anchors.bottomMargin: 8
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        font.pixelSize: Theme.captionSize
        text: phrase.text
    }
}
