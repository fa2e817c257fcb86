import QtQuick
import Widgets

// The star that leaves a played Vured tile for the table's multiplier.
Item {
    width: 120
    height: 120

    Text {
        anchors.centerIn: parent
        text: "\u2605"
        color: Theme.goldLight
        style: Text.Outline
        styleColor: Theme.goldDark
        font.pixelSize: 110
    }
}
