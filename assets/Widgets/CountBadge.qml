import QtQuick
import Widgets

// A count on the top right corner of the button it sits in: a red pill with the number in ivory, as wide as the
// number needs. C++ writes the number into `label` and shows or hides the badge.
Rectangle {
    property Item label: count
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.rightMargin: -8
    anchors.topMargin: -8
    width: Math.max(height, count.implicitWidth + 16)
    height: 36
    radius: height / 2
    color: Theme.badge
    border.color: Theme.ivory
    border.width: 2
    visible: false
    Label {
        id: count
        anchors.centerIn: parent
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        font.pixelSize: Theme.captionSize - 2
        text: ""
    }
}
