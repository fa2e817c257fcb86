import QtQuick
import Quadrel.Platform
import Widgets

// An opponent's rack, which the opponent's tiles fly into: a short rack in the same warm wood as the player's, seen
// from the table's side, with its shelf, a lip at the front and brass studs at the ends. The opponent's tiles stay
// out of sight.
Item {
    width: 220
    height: 60

    Item {
        id: wood
        anchors.fill: parent
        Rectangle {
            x: 4; y: 10
            width: parent.width - 4; height: parent.height - 10
            radius: 18
            color: "#59000000"
        }
        Rectangle {
            id: body
            width: parent.width; height: parent.height - 8
            radius: 18
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.woodLight }
                GradientStop { position: 0.55; color: Theme.wood }
                GradientStop { position: 1.0; color: "#6b4120" }
            }
            border.color: "#5a3517"; border.width: 3

            // The grain of the wood, faint
            Repeater {
                model: [0.3, 0.62, 0.8]
                Rectangle {
                    required property int index
                    required property real modelData
                    x: 20 + index * 9; y: parent.height * modelData
                    width: parent.width - 40 - index * 18; height: 1.5; radius: 1
                    color: "#26000000"
                }
            }
            // The shelf, with light on its edge as on the player's rack
            Rectangle {
                x: 14; y: 17
                width: parent.width - 28; height: 8; radius: 4
                color: "#4d2c12"
                Rectangle { x: 0; y: -2; width: parent.width; height: 2; radius: 1; color: "#d39a5c" }
            }
            // The lip at the front
            Rectangle {
                x: 10; y: parent.height - 14
                width: parent.width - 20; height: 6; radius: 3
                color: "#33000000"
            }
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    x: index === 0 ? 7 : parent.width - 7 - width
                    y: parent.height / 2 - height / 2 + 3
                    width: 9; height: 9; radius: 4.5
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.goldLight }
                        GradientStop { position: 1.0; color: Theme.goldDark }
                    }
                }
            }
        }
    }

    // The rack as it stands, in one picture: the renderer walks and paints a node or two of it at each drawing,
    // where it did the wood's ten pieces and their places.
    StillCopy {
        anchors.fill: parent
        source: wood
    }
}
