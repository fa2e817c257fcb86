import QtQuick
import Widgets

// A partner's tab of the store: what one code gives, a field for the code and its send button.
Item {
    id: section
    property Item titleText: title
    property Item inputField: input
    property Item sendButton: send
    property Item descriptionText: description
    width: 1128
    height: 470

    PopupFrame {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 880
        height: parent.height
        Label {
            id: title
            x: 0; y: 0
            width: parent.width
            height: 96
            color: Theme.goldLight
            font.pixelSize: Theme.bodySize + 4
            text: ""
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 560
            height: 84
            radius: 20
            color: Theme.ivory
            border.color: Theme.gold
            border.width: 4
            TextInput {
                id: input
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing * 1.5
                anchors.rightMargin: Theme.spacing * 1.5
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: TextInput.AlignHCenter
                color: Theme.textDark
                font.family: Theme.fontFamily
                font.weight: Theme.fontWeight
                font.pixelSize: Theme.bodySize
                font.capitalization: Font.AllUppercase
                // Longer than any partner's code, so that a code typed too long is kept whole and refused as
                // such, never cut to a length that would be sent.
                maximumLength: 16
                clip: true
                selectByMouse: true
            }
        }
        UiButton {
            id: send
            anchors.horizontalCenter: parent.horizontalCenter
            y: 226
            width: 320
        }
        Label {
            id: description
            x: 0
            y: 336
            width: parent.width
            height: 64
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            text: ""
        }
    }
}
