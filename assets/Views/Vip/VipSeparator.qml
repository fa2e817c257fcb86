import QtQuick
import Widgets

// A mark on the VIP bar: gold once the bar has passed it.
Rectangle {
    property bool reached: false
    y: -6
    width: 20; height: 48
    radius: 10
    color: reached ? Theme.goldLight : "#55ffffff"
    border.color: reached ? Theme.goldDark : "#88000000"
    border.width: 2
}
