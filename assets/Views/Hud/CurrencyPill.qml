import QtQuick
import Widgets

// The dark pill behind a balance of the top bar, with the currency's picture overlapping its left end.
Item {
    id: pill
    property string icon: ""
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        radius: height / 2
        color: "#66000000"
        border.color: "#88f8dc85"
        border.width: 2
    }
    Image {
        anchors.verticalCenter: parent.verticalCenter
        x: 0
        source: Qt.resolvedUrl("../../" + pill.icon)
        sourceSize.width: 68
        sourceSize.height: 64
    }
}
