import QtQuick
import Widgets

// One advantage of a grade: what it is and how much; a yes or no is painted green or red.
Item {
    property Item caption: captionLabel
    property Item value: valueLabel
    width: 500
    height: 48
    Label {
        id: captionLabel
        width: parent.width - 160; height: parent.height
        horizontalAlignment: Text.AlignLeft
        color: Theme.ivory
        font.pixelSize: Theme.captionSize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: valueLabel
        property bool yes: true
        x: parent.width - 150
        width: 150; height: parent.height
        horizontalAlignment: Text.AlignRight
        color: yes ? "#7fd37a" : "#e2566e"
        font.pixelSize: Theme.bodySize
        wrapMode: Text.NoWrap
        text: ""
    }
}
