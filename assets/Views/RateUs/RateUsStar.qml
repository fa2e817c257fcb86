import QtQuick
import Widgets

// One star of the rating: its outline is the button; the lit star over it swells in (`pop` 0 to 1) and a ring of
// light spreads from it (`sparkle` 0 to 1) when it is chosen.
UiButton {
    id: star
    property bool lit: false
    property real pop: 1
    property real sparkle: 0
    width: 120
    height: 120
    sprite: "Art/RateUs/StarEmpty.svg"
    pressedSprite: "Art/RateUs/StarEmpty.svg"

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * (0.6 + 0.9 * star.sparkle)
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 6 * (1 - star.sparkle)
        opacity: star.sparkle > 0 && star.sparkle < 1 ? 1 - star.sparkle : 0
    }
    Image {
        anchors.fill: parent
        visible: star.lit
        source: Qt.resolvedUrl("../../Art/RateUs/StarLit.svg")
        sourceSize.width: 120
        opacity: star.pop
        scale: 1.5 - 0.5 * star.pop
    }
}
