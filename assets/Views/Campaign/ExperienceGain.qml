import QtQuick
import "../Lobby"

// The level-up star: it swells in the middle of the screen in a burst of light, then flies off through the way
// points, smaller and smaller, up to the level badge at the top left corner.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item bigStar: star
    property Item points: wayPoints
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.35 * (1 - popup.flight)
    }

    // How far the star has flown, from its place in the middle (0) to the badge (1).
    readonly property real flight: {
        const start = stage.height / 2;
        return Math.max(0, Math.min(1, (start - (star.y + star.height / 2)) / (start - 40)));
    }

    FittedStage {
        id: stage
        height: 750

        // The path's way points, in order; their centres are what the star passes through.
        Item {
            id: wayPoints
            anchors.fill: parent
            Item { x: 860; y: 300; width: 1; height: 1 }
            Item { x: 700; y: 120; width: 1; height: 1 }
            Item { x: 260; y: 70; width: 1; height: 1 }
            Item { x: 48; y: 40; width: 1; height: 1 }
        }

        Image {
            id: burst
            anchors.centerIn: parent
            width: 520; height: 520
            source: Qt.resolvedUrl("../../Art/Gifts/star_gold.svg")
            sourceSize.width: 520; sourceSize.height: 520
            opacity: 0.28 * (1 - popup.flight)
            scale: 1 + 0.4 * popup.flight
            RotationAnimator on rotation {
                from: 0; to: 360
                duration: 9000
                loops: Animation.Infinite
            }
        }

        Image {
            id: star
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 220; height: 220
            source: Qt.resolvedUrl("../../Art/Hud/Star.svg")
            sourceSize.width: 220; sourceSize.height: 220
            scale: 1 - 0.8 * popup.flight
        }
    }
}
