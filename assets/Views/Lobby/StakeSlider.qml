import QtQuick
import Widgets

// A slider over the stake range: a gold knob on a dark track that fills as it moves. It reports every place a drag or a
// tap puts the knob through `moved()`; `position` runs from 0 to `maximum`.
Item {
    id: slider
    property real position: 0
    property real maximum: 1000000
    signal moved()
    implicitHeight: Theme.touchTarget

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: knob.width / 2
        width: parent.width - knob.width
        height: 20
        radius: 10
        color: "#66000000"
        border.color: "#88f8dc85"
        border.width: 2
        Rectangle {
            height: parent.height
            width: Math.max(height, parent.width * slider.position / slider.maximum)
            radius: height / 2
            color: Theme.gold
        }
    }
    Rectangle {
        id: knob
        width: Theme.touchTarget
        height: Theme.touchTarget
        radius: width / 2
        x: track.width * slider.position / slider.maximum
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.goldLight
        border.color: Theme.goldDark
        border.width: 4
    }
    MouseArea {
        anchors.fill: parent
        function follow(mouseX) {
            const share = Math.max(0, Math.min(1, (mouseX - knob.width / 2) / track.width));
            slider.position = share * slider.maximum;
            slider.moved();
        }
        onPressed: (mouse) => follow(mouse.x)
        onPositionChanged: (mouse) => follow(mouse.x)
    }
}
