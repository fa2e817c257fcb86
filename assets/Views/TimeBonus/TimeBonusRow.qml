import QtQuick
import QtQuick.Shapes
import Widgets

// One stage of the chest's strip, as a card: a chest picture with a ring for the time, then the prize or "won", then
// the time left or a tick.
Item {
    id: row
    property Item darkBg: dark
    property Item lightBg: light
    property Item openChest: open
    property Item closedChest: closed
    property Item disabledChest: disabled
    property Item remainingTimeText: remaining
    property Item prizeText: prize
    property Item wonText: won
    property Item completedTimeText: completed
    property Item timer: ring
    property Item tapArea: tap
    width: 96
    height: 84

    Rectangle {
        id: light
        anchors.fill: parent
        radius: 14
        color: "#2f5d49"
    }
    Rectangle {
        id: dark
        anchors.fill: parent
        radius: 14
        color: "#214536"
    }

    Item {
        id: ring
        property real fill: 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        width: 44
        height: 44

        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#40000000"
                strokeWidth: 4
                fillColor: "transparent"
                PathAngleArc { centerX: 22; centerY: 22; radiusX: 19; radiusY: 19; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                strokeColor: Theme.gold
                strokeWidth: 4
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 22; centerY: 22; radiusX: 19; radiusY: 19
                    startAngle: -90
                    sweepAngle: 360 * ring.fill
                }
            }
        }
        Image {
            id: open
            anchors.centerIn: parent
            source: "../../Art/TimeBonus/ChestOpen.svg"
            sourceSize.width: 30
        }
        Image {
            id: closed
            anchors.centerIn: parent
            source: "../../Art/TimeBonus/ChestClosed.svg"
            sourceSize.width: 30
        }
        Image {
            id: disabled
            anchors.centerIn: parent
            source: "../../Art/TimeBonus/ChestDisabled.svg"
            sourceSize.width: 30
        }
    }

    Label {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 45
        width: parent.width - 8
        height: 20
        font.pixelSize: Theme.captionSize - 6
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        text: ""
    }
    Label {
        id: won
        anchors.horizontalCenter: parent.horizontalCenter
        y: 45
        width: parent.width - 8
        height: 20
        color: Theme.goldLight
        font.pixelSize: Theme.captionSize - 6
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        text: ""
    }
    Label {
        id: remaining
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        width: parent.width - 8
        height: 18
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize - 8
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        text: ""
    }
    Image {
        id: completed
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        source: "../../Art/Icons/Check.svg"
        sourceSize.height: 18
    }

    UiButton {
        id: tap
        anchors.fill: parent
        sprite: ""
        pressedSprite: ""
    }
}
