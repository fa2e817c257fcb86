import QtQuick

// An ivory tile with a large numeral. C++ sets `number` and `tint`.
Item {
    id: tile
    property int number: 1
    property color tint: "#c8372d"
    width: 136
    height: 184
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 6
        radius: 16
        color: "#000000"; opacity: 0.25
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 6
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#fffaf0" }
            GradientStop { position: 1.0; color: "#efe4c8" }
        }
        border.color: "#d9cba6"; border.width: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            text: tile.number
            color: tile.tint
            font.family: "Quicksand"; font.bold: true; font.pixelSize: 96
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 132
            width: 26; height: 26; radius: 13
            color: tile.tint
        }
    }
}
