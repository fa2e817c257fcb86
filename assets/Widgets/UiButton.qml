import QtQuick
import Quadrel.Platform
import Widgets

// A pressable button. Its UiButton component writes `sprite`, `tint`, `stateColor` and `iconShift`; the view's C++
// sets `text`, `textColor` and `icon`. The face sinks by `iconShift` while pressed.
Item {
    id: button
    property string sprite: "Art/Buttons/Green.svg"
    property string pressedSprite: "Art/Buttons/GreenPressed.svg"
    property string disabledSprite: ""
    property color tint: "white"
    property color stateColor: "white"
    property point iconShift: Qt.point(0, 0)
    property string text: ""
    property int textSize: Theme.buttonSize
    property color textColor: Theme.textLight
    property bool textVisible: text.length > 0
    property string icon: ""
    property bool iconVisible: icon.length > 0
    // Room kept clear at each side of the face: a longer face shrinks until it fits. Negative leaves it as it is.
    property real faceMargin: -1
    signal clicked()

    implicitWidth: Math.max(Theme.buttonMinWidth, face.implicitWidth + 4 * Theme.spacing)
    implicitHeight: Theme.buttonHeight

    TintedImage {
        anchors.fill: parent
        source: button.sprite.length > 0 ? Qt.resolvedUrl("../" + button.sprite) : ""
        color: Qt.rgba(button.tint.r * button.stateColor.r, button.tint.g * button.stateColor.g,
                       button.tint.b * button.stateColor.b, button.tint.a * button.stateColor.a)
    }
    Row {
        id: face
        // A button whose looks its view gives it has no face of its own: hidden from the start, the row takes no
        // place in the drawing.
        visible: button.iconVisible || button.textVisible
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        spacing: Theme.spacing / 2
        scale: button.faceMargin < 0 || implicitWidth <= 0
               ? 1 : Math.min(1, (button.width - 2 * button.faceMargin) / implicitWidth)
        transform: Translate { x: button.iconShift.x; y: -button.iconShift.y }
        Image {
            visible: button.iconVisible
            anchors.verticalCenter: parent.verticalCenter
            source: button.icon.length > 0 ? Qt.resolvedUrl("../" + button.icon) : ""
            sourceSize.height: 52
        }
        Text {
            visible: button.textVisible
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: button.textColor
            style: Text.Raised; styleColor: "#55000000"
            font.family: Theme.fontFamily
            font.weight: Theme.fontWeight
            font.pixelSize: button.textSize
        }
    }
}
