import QtQuick
import QtQuick.Shapes
import Widgets

// One stage of the chest's list: a chest picture with a ring for the time, the prize or "won", and the time left.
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
    width: 340
    height: 76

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
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64

        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "#40000000"
                strokeWidth: 6
                fillColor: "transparent"
                PathAngleArc { centerX: 32; centerY: 32; radiusX: 28; radiusY: 28; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                strokeColor: Theme.gold
                strokeWidth: 6
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 32; centerY: 32; radiusX: 28; radiusY: 28
                    startAngle: -90
                    sweepAngle: 360 * ring.fill
                }
            }
        }
        Image {
            id: open
            anchors.centerIn: parent
            source: "../../Art/TimeBonus/ChestOpen.svg"
            sourceSize.width: 44
        }
        Image {
            id: closed
            anchors.centerIn: parent
            source: "../../Art/TimeBonus/ChestClosed.svg"
            sourceSize.width: 44
        }
        Image {
            id: disabled
            anchors.centerIn: parent
            source: "../../Art/TimeBonus/ChestDisabled.svg"
            sourceSize.width: 44
        }
    }

    Label {
        id: prize
        anchors.left: ring.right
        anchors.leftMargin: 10
        anchors.right: remaining.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        text: ""
    }
    Label {
        id: won
        anchors.left: ring.right
        anchors.leftMargin: 10
        anchors.right: remaining.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: remaining
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        horizontalAlignment: Text.AlignRight
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        text: ""
    }
    Image {
        id: completed
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        source: "../../Art/Icons/Check.svg"
        sourceSize.height: 34
    }

    UiButton {
        id: tap
        anchors.fill: parent
        sprite: ""
        pressedSprite: ""
    }
}
