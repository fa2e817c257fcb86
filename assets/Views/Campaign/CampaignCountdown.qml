import QtQuick
import Widgets

// The time an offer has left: hours, minutes and seconds in three dark tiles under a caption.
Column {
    id: countdown
    property Item hourText: hours.digits
    property Item minText: minutes.digits
    property Item secondText: seconds.digits
    property Item captionText: caption
    spacing: 4

    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize - 2
        wrapMode: Text.NoWrap
        text: ""
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        CountdownTile { id: hours }
        Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.goldLight; font.pixelSize: Theme.bodySize; text: ":" }
        CountdownTile { id: minutes }
        Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.goldLight; font.pixelSize: Theme.bodySize; text: ":" }
        CountdownTile { id: seconds }
    }
}
