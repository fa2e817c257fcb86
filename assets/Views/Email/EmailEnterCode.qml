import QtQuick
import Widgets

// The enter-code section of the e-mail popups: where the code went, a row of digit slots with a blinking cursor in
// the current one, the wrong-code note, resend, submit and a keypad. Each slot's `digit` and `cursorShown` are
// written by the view.
Item {
    id: section
    property Item infoText: info
    property Item resendButton: resend
    property Item wrongCodeMarker: wrong
    property Item slotRepeater: slotItems
    property Item keyRepeater: keys
    property Item deleteKey: erase
    property Item submitButton: submit
    property Item closeButton: close
    property int slotCount: 6
    anchors.fill: parent

    Label {
        id: info
        x: 50
        y: 34
        width: 560
        height: 120
        fontSizeMode: Text.Fit
        minimumPixelSize: 20
        text: ""
    }
    Row {
        id: slots
        x: 50 + (560 - width) / 2
        y: 176
        spacing: 12
        Repeater {
            id: slotItems
            model: section.slotCount
            delegate: Rectangle {
                id: slot
                property string digit: ""
                property bool cursorShown: false
                width: 78
                height: 100
                radius: 18
                color: Theme.ivory
                border.color: slot.cursorShown ? Theme.gold : Theme.goldDark
                border.width: slot.cursorShown ? 5 : 3
                Label {
                    anchors.fill: parent
                    color: Theme.textDark
                    font.pixelSize: Theme.headingSize + 6
                    text: slot.digit
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    width: 36
                    height: 5
                    radius: 2
                    color: Theme.goldDark
                    visible: slot.cursorShown
                    SequentialAnimation on opacity {
                        running: slot.cursorShown
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0; duration: 450 }
                        NumberAnimation { from: 0; to: 1; duration: 450 }
                    }
                }
            }
        }
    }
    Label {
        id: wrong
        x: 50
        y: 288
        width: 560
        height: 64
        color: "#ff8a7a"
        font.pixelSize: Theme.captionSize + 2
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 18
        visible: false
        text: ""
    }
    UiButton {
        id: resend
        x: 50 + (560 - width) / 2
        y: 358
        width: 480
        height: 72
        sprite: ""
        pressedSprite: ""
        textSize: Theme.captionSize + 2
        textColor: Theme.goldLight
    }
    UiButton {
        id: submit
        x: 50 + (560 - width) / 2
        y: 452
        width: 360
    }

    Grid {
        id: keypad
        x: 650
        y: 70
        columns: 3
        spacing: 12
        Repeater {
            id: keys
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]
            delegate: UiButton {
                required property string modelData
                width: 124
                height: 96
                sprite: "Art/Buttons/Gray.svg"
                pressedSprite: "Art/Buttons/GrayPressed.svg"
                textSize: Theme.headingSize
                text: modelData
            }
        }
    }
    UiButton {
        id: erase
        x: keypad.x + 124 + 12
        y: keypad.y + 3 * (96 + 12)
        width: 124 * 2 + 12
        height: 96
        sprite: "Art/Buttons/Red.svg"
        pressedSprite: "Art/Buttons/RedPressed.svg"
        icon: "Art/Icons/Backspace.svg"
    }
    UiButton {
        id: close
        anchors.horizontalCenter: parent.right
        anchors.horizontalCenterOffset: -20
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 20
        width: 96; height: 96
        sprite: "Art/Lobby/RoundRed.svg"
        pressedSprite: "Art/Lobby/RoundRedPressed.svg"
        icon: "Art/Icons/Close.svg"
    }
}
