import QtQuick
import Widgets

// A switch of the ads debug menu: a box that a press ticks or clears, then tells the code.
Item {
    id: toggle
    property string text: ""
    property bool checked: false
    property bool interactable: true
    signal toggled()
    implicitWidth: 560
    implicitHeight: 48
    opacity: interactable ? 1 : 0.5
    Rectangle {
        id: box
        width: 36
        height: 36
        anchors.verticalCenter: parent.verticalCenter
        radius: 8
        color: toggle.checked ? "#3f9a3c" : "#2b3d35"
        border.color: Theme.gold
        border.width: 2
        Text {
            anchors.centerIn: parent
            visible: toggle.checked
            text: "\u2713"
            color: "white"
            font.pixelSize: 26
            font.bold: true
        }
    }
    Text {
        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: 22
    }
    MouseArea {
        anchors.fill: parent
        enabled: toggle.interactable
        onClicked: { toggle.checked = !toggle.checked; toggle.toggled() }
    }
}
