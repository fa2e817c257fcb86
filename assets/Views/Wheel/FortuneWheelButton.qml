import QtQuick
import Widgets

// The main screen's wheel button, left of the game cards: the free wheel's, or the super wheel's with the time left
// in its period.
Item {
    id: root
    // The view itself, by which a test finds its buttons apart from the wheel screen's.
    property Item wheelButtonHolder: root
    property Item freeWheel: free
    property Item superWheel: superButton
    property Item timeText: time
    property Item freeWheelTitle: freeTitle
    property Item freeWheelTitle2: freeTitle2
    property Item superWheelTitle: superTitle
    property Item superWheelTitle2: superTitle2
    width: 1334
    height: 750

    UiButton {
        id: free
        visible: false
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 40
        width: 150; height: 200
        sprite: ""
        pressedSprite: ""
        WheelIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 36; colours: ["#1f6fb2", "#2f92d6", "#185a91"] }
        Label { id: freeTitle; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: parent.width; font.pixelSize: Theme.captionSize; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; style: Text.Outline; styleColor: "#cc185a91"; text: "" }
        Label { id: freeTitle2; anchors.horizontalCenter: parent.horizontalCenter; y: 160; width: parent.width; color: Theme.goldLight; font.pixelSize: Theme.captionSize - 2; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; style: Text.Outline; styleColor: "#cc000000"; text: "" }
    }
    UiButton {
        id: superButton
        visible: false
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 40
        width: 150; height: 200
        sprite: ""
        pressedSprite: ""
        WheelIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 36; colours: ["#6d2a84", "#9b3fa8", "#4a1d6b"] }
        Label { id: superTitle; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: parent.width; color: Theme.goldLight; font.pixelSize: Theme.captionSize; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; style: Text.Outline; styleColor: "#cc4a1d6b"; text: "" }
        Label { id: superTitle2; visible: false; text: "" }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 156
            width: 146; height: 36
            radius: 18
            color: "#cc2a1240"
            border.color: Theme.gold
            border.width: 2
            Label { id: time; anchors.fill: parent; anchors.margins: 4; font.pixelSize: Theme.captionSize - 6; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10; wrapMode: Text.NoWrap; text: "" }
        }
    }
}
