import QtQuick
import Widgets

// The linking reward: a chip and its amount, or, once it was paid, a gold check with a note.
Rectangle {
    id: panel
    property Item chipRewardRow: row
    property Item chipRewardText: amount
    property Item rewardClaimedMarker: claimedMarker
    property Item rewardClaimedText: claimed
    width: 420
    height: 260
    radius: Theme.panelRadius / 2
    color: "#33000000"

    Column {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacing / 2
        visible: false
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120; height: 120
            source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
            sourceSize.width: 120; sourceSize.height: 120
        }
        Label {
            id: amount
            width: panel.width - 40
            height: 70
            color: Theme.goldLight
            font.pixelSize: Theme.headingSize + 8
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
            text: ""
        }
    }
    Column {
        id: claimedMarker
        anchors.centerIn: parent
        spacing: Theme.spacing / 2
        visible: false
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110; height: 110
            source: Qt.resolvedUrl("../../Art/Icons/Check.svg")
            sourceSize.width: 110; sourceSize.height: 110
        }
        Label {
            id: claimed
            width: panel.width - 40
            height: 70
            color: Theme.goldLight
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            text: ""
        }
    }
}
