import QtQuick
import Widgets

// The table: deep green felt with a lighter pool of light in the middle and a gold inlay near the edge.
Item {
    width: 1600
    height: 900
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.feltDark }
            GradientStop { position: 0.45; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    FeltLight {
        anchors.centerIn: parent
        width: 1180; height: 620
        color: "#1affffff"
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 30
        radius: 60
        color: "transparent"
        border.color: "#66e5b34c"; border.width: 4
    }
}
