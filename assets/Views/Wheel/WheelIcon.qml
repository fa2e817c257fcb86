import QtQuick
import QtQuick.Shapes
import Widgets

// A small wheel for the main screen's button: coloured slices, a gold rim and the pointer.
Item {
    id: icon
    property var colours: ["#1f6fb2", "#2f92d6", "#185a91"]
    width: 120; height: 120
    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.gold; border.color: Theme.goldDark; border.width: 3 }
    Item {
        id: disc
        anchors.fill: parent
        anchors.margins: 10
        Repeater {
            model: 10
            delegate: Shape {
                anchors.fill: parent
                rotation: index * 36
                ShapePath {
                    strokeColor: "#55ffffff"
                    strokeWidth: 1
                    fillColor: icon.colours[index % 3]
                    startX: disc.width / 2; startY: disc.height / 2
                    PathAngleArc {
                        centerX: disc.width / 2; centerY: disc.height / 2
                        radiusX: disc.width / 2; radiusY: disc.height / 2
                        startAngle: -108
                        sweepAngle: 36
                    }
                    PathLine { x: disc.width / 2; y: disc.height / 2 }
                }
            }
        }
    }
    Rectangle { anchors.centerIn: parent; width: 34; height: 34; radius: 17; color: Theme.goldLight; border.color: Theme.goldDark; border.width: 2 }
    Shape {
        x: parent.width / 2 - 12; y: -8
        width: 24; height: 30
        ShapePath {
            strokeColor: Theme.goldDark
            strokeWidth: 2
            fillColor: "#d9453a"
            startX: 0; startY: 0
            PathLine { x: 24; y: 0 }
            PathLine { x: 12; y: 28 }
            PathLine { x: 0; y: 0 }
        }
    }
}
