import QtQuick
import Widgets

// A round gold button with a caption and a line beneath on a dark tab: the reward center's and the best offer's
// ways in on the main screen. `claimable` makes the button glow; the view writes `label`'s (or `nameText`'s and
// `durationText`'s) text. `table` is the felt that the button stands on, a gradient rectangle, and `tableLight` the
// pool of light on it.
UiButton {
    id: pill
    property bool claimable: false
    property string glyph: ""
    property Item label: line
    property Item nameText: name
    property Item durationText: line
    property Item table: null
    property Item tableLight: null
    width: 250; height: 96
    sprite: ""
    pressedSprite: ""

    // The ring's box: each step of its pulse repaints all of it. While the ring pulses, the felt in the box, the
    // button's face, its glyph and its texts are painted once into one opaque picture, which each step copies as it
    // stands and which spares the renderer everything beneath it. The picture is painted upside down and turned over
    // as it is kept, and glyphs drawn upside down come out otherwise than the window draws them: the face paints the
    // texts into its own picture, the right way up, and the glyph is copied pixel for pixel, which turns exactly.
    Item {
        id: box
        objectName: "ringBox"
        readonly property bool still: pill.claimable && pill.table !== null && pill.tableLight !== null
        // Where the box lies on the felt, worked out again when the button or the felt moves or changes its size.
        readonly property point onFelt: {
            pill.x; pill.y; pill.table ? pill.table.width + pill.table.height : 0;
            return box.still && pill.table ? pill.table.mapFromItem(box, 0, 0) : Qt.point(0, 0);
        }
        anchors.fill: parent
        anchors.margins: -6
        // The felt's gradient, which tells no change of its own.
        onStillChanged: felt.gradient = still && pill.table ? pill.table.gradient : null
        // Where the box lies on whole pixels of the window, once the face has been drawn, which tells where it lies:
        // a picture elsewhere would shift the felt's light and the face's edges by a part of a pixel.
        readonly property bool onWholePixels: {
            const ppu = face.pixelsPerUnit;
            const x = face.pixelOffset.x - 6 * ppu;
            const y = face.pixelOffset.y - 6 * ppu;
            const whole = value => Math.abs(value - Math.round(value)) < 1 / 64;
            return ppu > 0 && whole(x) && whole(y) && whole(box.width * ppu) && whole(box.height * ppu);
        }
        layer.enabled: still && onWholePixels
        layer.smooth: false
        // At the window's own pixels, so that the picture is copied as it stands rather than scaled.
        layer.textureSize: face.pixelsPerUnit > 0
                           ? Qt.size(Math.round(width * face.pixelsPerUnit), Math.round(height * face.pixelsPerUnit))
                           : Qt.size(0, 0)

        // The felt and its light as the screen paints them, of which the picture keeps the box alone.
        Rectangle {
            id: felt
            visible: box.layer.enabled
            x: -box.onFelt.x
            y: -box.onFelt.y
            width: pill.table ? pill.table.width : 0
            height: pill.table ? pill.table.height : 0
            FeltLight {
                readonly property point onFelt: {
                    box.onFelt;
                    return box.still && pill.table && pill.tableLight ? pill.table.mapFromItem(pill.tableLight, 0, 0)
                                                                      : Qt.point(0, 0);
                }
                x: onFelt.x
                y: onFelt.y
                width: pill.tableLight ? pill.tableLight.width : 0
                height: pill.tableLight ? pill.tableLight.height : 0
                color: pill.tableLight ? pill.tableLight.color : "transparent"
                shownPart: Qt.rect(box.onFelt.x - x, box.onFelt.y - y, box.width, box.height)
            }
        }
        Pill {
            id: face
            anchors.fill: parent
            anchors.margins: 6
            borderColor: Theme.goldDark
            borderWidth: 3
            texts: box.layer.enabled ? [name, line] : []
            fillGradient: Gradient {
                GradientStop { position: 0.0; color: Theme.goldLight }
                GradientStop { position: 1.0; color: Theme.gold }
            }
        }
        Image {
            anchors.left: face.left
            anchors.leftMargin: 14
            anchors.verticalCenter: face.verticalCenter
            source: pill.glyph.length > 0 ? Qt.resolvedUrl("../../" + pill.glyph) : ""
            sourceSize.height: 62
            // In the picture at the window's own size it is copied pixel for pixel, as the window copies it: a
            // smoothed copy turned over comes out otherwise.
            smooth: !box.layer.enabled || face.pixelsPerUnit !== 1
        }
        Column {
            anchors.left: face.left
            anchors.leftMargin: 84
            anchors.right: face.right
            anchors.rightMargin: 12
            anchors.verticalCenter: face.verticalCenter
            // Painted by the face while the box is one picture.
            visible: !box.layer.enabled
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
    PulsingRing {
        visible: pill.claimable
        anchors.fill: box
        color: "#fff3a0"
        lineWidth: 5
    }
}
