import QtQuick
import Widgets

// The felt of a Vured table: a deep violet cloth with a gold inlay and the mode's star faint in the middle.
Item {
    id: background
    property bool fillsCanvas: true
    width: 1334
    height: 750

    // Past the edges: the cloth goes on where a window wider or taller than the laid-out shapes has room
    Rectangle {
        x: -parent.width * 2; y: -parent.height * 2
        width: parent.width * 5; height: parent.height * 5
        color: "#1d0838"
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1d0838" }
            GradientStop { position: 0.45; color: "#44186f" }
            GradientStop { position: 1.0; color: "#1d0838" }
        }
    }
    FeltLight {
        anchors.centerIn: parent
        width: parent.width * 0.86
        height: parent.height * 0.8
        color: "#14ffffff"
    }
    Image {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        source: "../../Art/Vured/Logo.svg"
        sourceSize.width: 300
        opacity: 0.1
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 10
        radius: 48
        color: "transparent"
        border.color: "#88f0c454"
        border.width: 4
    }
}
