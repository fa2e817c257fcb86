import QtQuick
import Widgets

// An e-mail address box: the text input and its hint, shown while the box is empty.
Rectangle {
    id: box
    property Item input: field
    property Item hint: placeholder
    height: 84
    radius: 20
    color: field.enabled ? Theme.ivory : Theme.ivoryShade
    border.color: field.activeFocus ? Theme.gold : Theme.goldDark
    border.width: 3

    TextInput {
        id: field
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing * 1.5
        anchors.rightMargin: Theme.spacing * 1.5
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.textDark
        font.family: Theme.fontFamily
        font.weight: Theme.fontWeight
        font.pixelSize: Theme.bodySize
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        maximumLength: 120
        clip: true
    }
    Label {
        id: placeholder
        anchors.fill: field
        horizontalAlignment: Text.AlignLeft
        color: "#8a7a5c"
        visible: field.text.length === 0
        text: ""
    }
}
