import QtQuick
import Widgets

// A tab of the chat panel: a button with a gold rim while it is the selected one.
UiButton {
    id: tab
    property bool selected: false
    width: 150
    height: 64
    implicitWidth: 150
    textVisible: false
    sprite: "Art/Buttons/Gray.svg"
    pressedSprite: "Art/Buttons/GrayPressed.svg"
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: height / 2
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 4
        visible: tab.selected
    }
    Label {
        anchors.fill: parent
        anchors.bottomMargin: 8
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        font.pixelSize: Theme.captionSize
        text: tab.text
    }
}
