import QtQuick
import Widgets

// A one-line input field of the ads debug menu, with a hint while it is empty; the code may lock it.
Rectangle {
    id: field
    property alias text: input.text
    property string hint: ""
    property bool editable: true
    implicitWidth: 220
    implicitHeight: 52
    radius: 8
    color: editable ? "#f4efe2" : "#b9b6ad"
    border.color: input.activeFocus ? Theme.gold : "#55000000"
    border.width: 2
    clip: true
    // Once the field holds a value, its hint stays on as a caption at its right end.
    Text {
        id: caption
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: input.text.length > 0 && field.hint.length > 0
        text: field.hint
        textFormat: Text.PlainText
        color: "#8a8474"
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: caption.visible ? caption.width + 18 : 12
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        readOnly: !field.editable
        color: Theme.textDark
        font.family: Theme.fontFamily
        font.pixelSize: 22
        selectByMouse: true
    }
    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        text: field.hint
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: "#8a8474"
        font.family: Theme.fontFamily
        font.pixelSize: 20
    }
}
