import QtQuick
import Widgets

// A discard stack's place on the felt: a gold-rimmed, slightly darker slot that the top tile covers.
Item {
    width: 90
    height: 118
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "#33000000"
        border.color: "#99e5b34c"; border.width: 3
    }
}
