import QtQuick
import Widgets

// A title bent into an arch: its letters stand along a circle whose middle rises `curve` units above its ends.
// C++ sets `text` (plain) and `curve`; with a curve of 0 the title is straight.
Item {
    id: title
    property string text: ""
    property int textFormat: Text.PlainText
    property real curve: 0
    property color color: Theme.goldLight
    property int pixelSize: Theme.headingSize - 4
    readonly property real span: metrics.advanceWidth(text)
    // The circle through both ends and the raised middle.
    readonly property real radius: curve > 0 ? (span * span / 4 + curve * curve) / (2 * curve) : 0

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.weight: Theme.fontWeight
        font.pixelSize: title.pixelSize
    }

    Repeater {
        model: title.text.length
        Text {
            required property int index
            readonly property string letter: title.text.charAt(index)
            readonly property real middle: metrics.advanceWidth(title.text.substring(0, index)) + metrics.advanceWidth(letter) / 2
                                        - title.span / 2
            readonly property real angle: title.radius > 0 ? middle / title.radius : 0
            text: letter
            textFormat: Text.PlainText
            color: title.color
            font: metrics.font
            style: Text.Raised
            styleColor: "#55000000"
            x: title.width / 2 + (title.radius > 0 ? title.radius * Math.sin(angle) : middle) - implicitWidth / 2
            y: (title.height - implicitHeight) / 2 + title.curve / 2
               - (title.radius > 0 ? title.radius * Math.cos(angle) - (title.radius - title.curve) : 0)
            rotation: angle * 180 / Math.PI
        }
    }
}
