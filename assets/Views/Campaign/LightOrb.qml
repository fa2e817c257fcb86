import QtQuick

// A small twinkling light: a soft glow with a bright four-pointed spark. The view places it by its anchor box, in
// fractions of the header it stands on.
Item {
    id: orb
    property real anchorX: 0
    property real anchorY: 0
    readonly property real boxWidth: 0.05
    readonly property real boxHeight: 0.3
    property Item sparkItem: spark
    x: parent ? parent.width * anchorX : 0
    y: parent ? parent.height * (1 - anchorY - boxHeight) : 0
    width: parent ? Math.max(parent.width * boxWidth, 44) : 44
    height: width
    Rectangle {
        anchors.centerIn: parent
        width: parent.width; height: width
        radius: width / 2
        color: "#55fff3c4"
    }
    // The spark turns; the round glow and core need not. Square ends: the software renderer can crash on a rounded
    // shape drawn turned.
    Item {
        id: spark
        anchors.fill: parent
        Rectangle { anchors.centerIn: parent; width: parent.width * 0.9; height: 4; color: "#fffbe6" }
        Rectangle { anchors.centerIn: parent; width: 4; height: parent.height * 0.9; color: "#fffbe6" }
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.3; height: width
        radius: width / 2
        color: "white"
    }
}
