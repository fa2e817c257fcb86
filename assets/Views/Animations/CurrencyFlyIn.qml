import QtQuick
import Widgets

// A fly-in into the top bar: the amount over the screen's middle, a burst of particles that fly to the counter at
// (targetX, targetY), and a ring that pops there as each arrives. It spans the canvas, so that its target follows
// the top bar's counters, which keep to the right edge. A form with `hasLoseForm` plays a loss the other way round:
// the particles leave the counter and the amount drops with them (`losing`).
Item {
    id: flyIn
    property bool fillsCanvas: true
    property real maxCurve: 200
    property real targetX: width - 484
    property real targetY: 52
    property string particleArt: "Art/GamePopups/Chip.svg"
    property color amountColour: Theme.goldLight
    property color lossColour: "#ff8a7a"
    property bool textTweenDisabled: false
    property bool hasLoseForm: false
    property bool losing: false
    property Item amountText: amount
    property Item particles: swarm
    property Item explosion: ring
    property Item startMarker: start
    property Item targetMarker: target
    width: 1334
    height: 750

    Item { id: start; x: flyIn.width / 2 - 20; y: 420 - 20; width: 40; height: 40 }
    Item { id: target; x: flyIn.targetX - 20; y: flyIn.targetY - 20; width: 40; height: 40 }
    Label {
        id: amount
        x: flyIn.width / 2 - width / 2
        y: 330 - height / 2
        width: 600
        wrapMode: Text.NoWrap
        color: flyIn.losing ? flyIn.lossColour : flyIn.amountColour
        style: Text.Outline
        styleColor: "#aa000000"
        font.pixelSize: Theme.headingSize + 10
        text: ""
    }
    Item {
        id: swarm
        anchors.fill: parent
        Repeater {
            model: 8
            Image {
                width: 44; height: 44
                visible: false
                source: Qt.resolvedUrl("../../" + flyIn.particleArt)
                sourceSize.width: 44
            }
        }
    }
    Rectangle {
        id: ring
        width: 70; height: 70; radius: 35
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 4
        visible: false
        function pop() { burst.restart() }
        ParallelAnimation {
            id: burst
            NumberAnimation { target: ring; property: "scale"; from: 0.4; to: 1.4; duration: 250 }
            NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 250 }
        }
    }
}
