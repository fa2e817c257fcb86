import QtQuick
import Widgets

// A round gold button with a caption and a line beneath on a dark tab: the reward center's and the best offer's
// ways in on the main screen. `claimable` makes the button glow; the view writes `label`'s (or `nameText`'s and
// `durationText`'s) text.
UiButton {
    id: pill
    property bool claimable: false
    property string glyph: ""
    property Item label: line
    property Item nameText: name
    property Item durationText: line
    width: 250; height: 96
    sprite: ""
    pressedSprite: ""

    // A picture of its own, which the pulse of the ring round it copies at each of its steps.
    Pill {
        anchors.fill: parent
        borderColor: Theme.goldDark
        borderWidth: 3
        fillGradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 1.0; color: Theme.gold }
        }
    }

    PulsingRing {
        visible: pill.claimable
        anchors.fill: parent
        anchors.margins: -6
        color: "#fff3a0"
        lineWidth: 5
    }
    Image {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        source: pill.glyph.length > 0 ? Qt.resolvedUrl("../../" + pill.glyph) : ""
        sourceSize.height: 62
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 84
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        Label {
            id: name
            width: parent.width
            visible: text.length > 0
            color: Theme.textDark
            style: Text.Normal
            font.pixelSize: Theme.captionSize - 4
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            wrapMode: Text.NoWrap
            text: ""
        }
        Label {
            id: line
            width: parent.width
            color: Theme.textDark
            style: Text.Normal
            font.pixelSize: Theme.captionSize - 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            wrapMode: Text.NoWrap
            text: ""
        }
    }
}
