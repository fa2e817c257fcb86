import QtQuick

// A wooden rack of two shelves.
Item {
    width: 1100
    height: 300
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        radius: 26
        color: "#2b1a0c"; opacity: 0.35
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: 26
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#b57a43" }
            GradientStop { position: 0.48; color: "#8e5a2c" }
            GradientStop { position: 0.52; color: "#6d421e" }
            GradientStop { position: 1.0; color: "#9a6433" }
        }
        border.color: "#5a3516"; border.width: 4
    }
    Repeater {
        model: 2
        Rectangle {
            required property int index
            x: 24; y: 128 + index * 142
            width: parent.width - 48; height: 12; radius: 6
            color: "#4e2e12"; opacity: 0.8
        }
    }
}
