import QtQuick
import Widgets

// One page of the race's introduction: a picture and what it says.
Item {
    property alias picture: image.source
    // A number drawn on the picture, as a step of the ladder wears its number.
    property alias mark: markText.text
    property Item caption: text
    Image {
        id: image
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        sourceSize.height: 220
        Label {
            id: markText
            anchors.centerIn: parent
            font.pixelSize: 110
            color: Theme.ivory
            style: Text.Outline; styleColor: Theme.textDark
        }
    }
    Label {
        id: text
        anchors.top: image.bottom
        anchors.topMargin: Theme.spacing * 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 160
        font.pixelSize: Theme.bodySize + 2
    }
}
