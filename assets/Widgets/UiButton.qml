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

    implicitWidth: Math.max(Theme.buttonMinWidth, faceWidth() + 4 * Theme.spacing)
    implicitHeight: Theme.buttonHeight

    // The width of what the button shows on its face, and the scale that keeps it within `faceMargin`.
    function faceWidth() {
        return button.iconVisible && button.textVisible ? face.implicitWidth
             : button.textVisible ? caption.implicitWidth
             : button.iconVisible ? glyph.implicitWidth : 0;
    }
    function faceScale(width) {
        return button.faceMargin < 0 || width <= 0 ? 1 : Math.min(1, (button.width - 2 * button.faceMargin) / width);
    }

    // A button without a picture of its own draws nothing here and is left out of the drawing.
    TintedImage {
        visible: button.sprite.length > 0
        anchors.fill: parent
        source: button.sprite.length > 0 ? Qt.resolvedUrl("../" + button.sprite) : ""
        color: Qt.rgba(button.tint.r * button.stateColor.r, button.tint.g * button.stateColor.g,
                       button.tint.b * button.stateColor.b, button.tint.a * button.stateColor.a)
    }
    // An icon beside a caption, side by side. A caption alone or an icon alone, as most buttons have it, stands by
    // itself where the row would put it, one item fewer for the renderer to walk at every drawing. A button whose
    // looks its view gives it has no face of its own: hidden from the start, none takes a place in the drawing.
    Row {
        id: face
        visible: button.iconVisible && button.textVisible
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        spacing: Theme.spacing / 2
        scale: button.faceScale(implicitWidth)
        transform: Translate { x: button.iconShift.x; y: -button.iconShift.y }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: button.iconVisible && button.textVisible ? Qt.resolvedUrl("../" + button.icon) : ""
            sourceSize.height: 52
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.iconVisible && button.textVisible ? button.text : ""
            textFormat: Text.PlainText
            color: button.textColor
            style: Text.Raised; styleColor: "#55000000"
            font.family: Theme.fontFamily
            font.weight: Theme.fontWeight
            font.pixelSize: button.textSize
        }
    }
    Image {
        id: glyph
        visible: button.iconVisible && !button.textVisible
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        scale: button.faceScale(implicitWidth)
        transform: Translate { x: button.iconShift.x; y: -button.iconShift.y }
        source: button.iconVisible && !button.textVisible ? Qt.resolvedUrl("../" + button.icon) : ""
        sourceSize.height: 52
    }
    Text {
        id: caption
        visible: button.textVisible && !button.iconVisible
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        scale: button.faceScale(implicitWidth)
        transform: Translate { x: button.iconShift.x; y: -button.iconShift.y }
        text: button.textVisible && !button.iconVisible ? button.text : ""
        textFormat: Text.PlainText
        color: button.textColor
        style: Text.Raised; styleColor: "#55000000"
        font.family: Theme.fontFamily
        font.weight: Theme.fontWeight
        font.pixelSize: button.textSize
    }
}
