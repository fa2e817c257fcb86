import QtQuick
import Widgets

// One burst over a seat: the amount rises and fades while coins (or tickets) spring out. C++ runs `progress`.
Item {
    id: burst
    property real progress: 0
    property bool gain: true
    property bool ticket: false
    property Item amountText: amount
    width: 240
    height: 160
    visible: false

    Repeater {
        model: 6
        Image {
            readonly property real angle: (index / 6) * Math.PI * 2 + 0.4
            x: burst.width / 2 - 18 + Math.cos(angle) * 90 * burst.progress
            y: burst.height / 2 - 18 + Math.sin(angle) * 60 * burst.progress
            opacity: 1 - burst.progress
            source: Qt.resolvedUrl("../../Art/GamePopups/" + (burst.ticket ? "Experience.svg" : "Chip.svg"))
            sourceSize.width: 36
        }
    }
    Label {
        id: amount
        anchors.horizontalCenter: parent.horizontalCenter
        y: burst.height / 2 - 24 - 50 * burst.progress
        width: parent.width
        wrapMode: Text.NoWrap
        opacity: burst.progress < 0.7 ? 1 : (1 - burst.progress) / 0.3
        color: burst.gain ? Theme.goldLight : "#ff8a80"
        style: Text.Outline
        styleColor: "#aa000000"
        font.pixelSize: Theme.bodySize
        text: ""
    }
}
