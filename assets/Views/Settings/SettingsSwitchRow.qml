import QtQuick
import Widgets

// One line of the settings: what the switch does, and the switch.
Item {
    property alias label: caption
    property alias toggle: control
    width: 540
    height: 88
    Label {
        id: caption
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - control.width - 24
        horizontalAlignment: Text.AlignLeft
        text: ""
    }
    Switch {
        id: control
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
