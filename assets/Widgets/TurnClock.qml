import QtQuick
import Widgets

// How long the player's own turn has left, on what opens over the table while it runs: the seconds in a disc of his
// turn ring's colour of the moment, beside a word that says whose clock it is. C++ writes `seconds`, `tint` and the
// caption, and shows it only during his turn.
Item {
    id: clock
    property int seconds: 0
    property color tint: "#11c11b"
    property Item captionLabel: caption
    visible: false
    implicitWidth: row.width
    implicitHeight: 72
    width: implicitWidth
    height: implicitHeight

    Pill {
        x: 3; y: 5
        width: parent.width; height: parent.height
        color: Theme.shadow
    }
    Pill {
        anchors.fill: parent
        color: Theme.panelBottom
        borderColor: clock.tint
        borderWidth: 4
    }
    Row {
        id: row
        height: parent.height
        leftPadding: 6
        rightPadding: 22
        spacing: 12
        Disc {
            anchors.verticalCenter: parent.verticalCenter
            width: 60; height: 60
            color: clock.tint
            borderColor: Theme.ivory
            borderWidth: 3
            Label {
                anchors.centerIn: parent
                wrapMode: Text.NoWrap
                color: Theme.textDark
                font.pixelSize: Theme.captionSize + 6
                text: clock.seconds
            }
        }
        Label {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.captionSize
            text: ""
        }
    }
}
