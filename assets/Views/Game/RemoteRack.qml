import QtQuick
import Widgets

// An opponent's rack: a short wooden bar at the seat, which the opponent's tiles fly into.
Item {
    width: 220
    height: 60
    Rectangle {
        x: 4; y: 10
        width: parent.width - 4; height: parent.height - 10
        radius: 18
        color: "#59000000"
    }
    Rectangle {
        width: parent.width; height: parent.height - 8
        radius: 18
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.woodLight }
            GradientStop { position: 1.0; color: "#6b4120" }
        }
        border.color: "#5a3517"; border.width: 3
    }
}
