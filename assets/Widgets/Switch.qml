import QtQuick
import Widgets

// An on/off switch: a gold knob on a rounded track that fills green as it turns on. Its UiSwitchButton component
// slides the knob, sizes the two fills and writes the two marks in the current language; the knob is laid out in the
// off position, and each mark shrinks to fit the room beside the knob.
Item {
    id: root
    property Item backgroundImage: track
    property Item toggleIndicator: knob
    property Item onBackgroundRect: onFill
    property Item offBackgroundRect: offFill
    property Item switchOnImage: onMark
    property Item switchOffImage: offMark
    implicitWidth: 150
    implicitHeight: Theme.touchTarget + 8

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: parent.width
        height: 64
        radius: height / 2
        color: Theme.feltDark
        border.color: Theme.goldDark; border.width: 3
        clip: true
        Rectangle {
            id: offFill
            anchors.right: parent.right
            width: parent.width; height: parent.height
            radius: height / 2
            color: "#5b615b"
        }
        Rectangle {
            id: onFill
            width: 0; height: parent.height
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#7fd36a" }
                GradientStop { position: 1.0; color: "#3f9a3c" }
            }
        }
        Text {
            id: onMark
            visible: false
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            width: parent.width - 64 - 22
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14
            text: ""
            color: Theme.textLight
            font.family: Theme.fontFamily; font.weight: Theme.fontWeight; font.pixelSize: Theme.captionSize
        }
        Text {
            id: offMark
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 10
            width: parent.width - 64 - 18
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14
            text: ""
            color: Theme.textMuted
            font.family: Theme.fontFamily; font.weight: Theme.fontWeight; font.pixelSize: Theme.captionSize
        }
    }
    Rectangle {
        id: knob
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 60; height: 60; radius: 30
        border.color: Theme.goldDark; border.width: 3
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 1.0; color: Theme.gold }
        }
    }
}
