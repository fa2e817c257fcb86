import QtQuick
import Widgets

// A button of the ads debug menu. The menu's code says whether it may be used; a press that it refuses does nothing.
Rectangle {
    id: button
    property string text: ""
    property bool interactable: true
    property bool accent: false
    signal activated()
    implicitWidth: Math.max(150, caption.implicitWidth + 32)
    implicitHeight: 56
    radius: 10
    opacity: interactable ? 1 : 0.4
    color: area.pressed && interactable ? Theme.goldDark : accent ? "#3a6f52" : "#2b3d35"
    border.color: interactable ? Theme.gold : "#6d7a73"
    border.width: 2
    Text {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: button.text
        textFormat: Text.PlainText
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.weight: Theme.fontWeight
        font.pixelSize: 22
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.interactable
        onClicked: button.activated()
    }
}
