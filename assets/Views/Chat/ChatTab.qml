import QtQuick
import Widgets

// A tab of the chat panel: a button with a gold rim while it is the selected one.
UiButton {
    id: tab
    property bool selected: false
    width: 180
    height: 72
    implicitWidth: 180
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
        anchors.bottomMargin: 10
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.captionSize
        text: tab.text
    }
}
