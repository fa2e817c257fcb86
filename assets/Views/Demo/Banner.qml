import QtQuick

// The rounded panel at the top of the demonstration table.
Item {
    width: 760
    height: 128
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 10; anchors.leftMargin: 4; anchors.rightMargin: -4
        radius: 36
        color: "#000000"; opacity: 0.3
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 10
        radius: 36
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2d4a3a" }
            GradientStop { position: 1.0; color: "#1c3327" }
        }
        border.color: "#d8b25a"; border.width: 4
        Column {
            anchors.centerIn: parent
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Quadrel"
                color: "#f2cf6b"
                font.family: "Quicksand"; font.bold: true; font.pixelSize: 52
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Drag a tile to another place on the rack"
                color: "#f6f0dc"
                font.family: "Quicksand"; font.bold: true; font.pixelSize: 24
            }
        }
    }
}
