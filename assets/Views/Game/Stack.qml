import QtQuick
import Quadrel.Platform
import Widgets

// A discard stack's place on the felt: a gold-rimmed, slightly darker slot that the top tile covers. Painted once at
// the window's pixels, so that a tile that lands on it or glides over it repaints a copy of its pictures.
Item {
    width: 90
    height: 118
    RoundedPanel {
        anchors.fill: parent
        radius: 16
        color: "#33000000"
        borderColor: "#99e5b34c"
        borderWidth: 3
    }
}
