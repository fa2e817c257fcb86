import QtQuick
import Widgets

// The timed mode's multiplier: an "x" with one or two digits, which C++ pops and sets.
Item {
    id: multiplier
    property Item firstDigit: first
    property Item secondDigit: second
    property Item secondDigitParent: secondHolder
    property Item multiplierIcon: icon
    // The digits' size; the "x" is smaller.
    property int digitSize: Theme.headingSize
    implicitWidth: digits.implicitWidth
    width: 160
    height: 90
    function burstStars() { stars.restart() }

    Row {
        id: digits
        anchors.centerIn: parent
        spacing: 2
        Label {
            id: icon
            anchors.baseline: first.baseline
            color: Theme.goldLight
            font.pixelSize: Math.round(multiplier.digitSize * 0.6)
            text: "\u00d7"
        }
        Label {
            id: first
            property int digit: 1
            color: Theme.goldLight
            font.pixelSize: multiplier.digitSize
            style: Text.Raised; styleColor: "#88000000"
            text: digit.toString()
        }
        Item {
            id: secondHolder
            visible: false
            width: second.width
            height: second.height
            Label {
                id: second
                property int digit: 0
                color: Theme.goldLight
                font.pixelSize: multiplier.digitSize
                style: Text.Raised; styleColor: "#88000000"
                text: digit.toString()
            }
        }
    }
    Rectangle {
        id: glow
        anchors.centerIn: parent
        width: parent.width; height: width; radius: width / 2
        color: "#55f8dc85"
        opacity: 0
        SequentialAnimation on opacity {
            id: stars
            running: false
            NumberAnimation { to: 1; duration: 150 }
            NumberAnimation { to: 0; duration: 400 }
        }
    }
}
