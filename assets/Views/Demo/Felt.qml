import QtQuick

// The table's felt, wider and taller than any screen so that no window shows its edge.
Rectangle {
    width: 3000
    height: 1600
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#1d6b3c" }
        GradientStop { position: 0.5; color: "#237d47" }
        GradientStop { position: 1.0; color: "#175a32" }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 1180; height: 560; radius: 280
        color: "#2a8a50"; opacity: 0.35
    }
}
