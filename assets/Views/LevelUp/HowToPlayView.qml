import QtQuick
import QtQml.Models
import Widgets

// The rules screen: a title, rule pages side by side that snap one at a time, a mark for each page reached, and
// the back button.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item pager: list
    property Item indicators: marks
    property Item backButton: back
    property Item titleText: title
    property Item page0: first
    property Item page1: second
    property Item page2: third
    property Item page3: fourth
    property Item page4: fifth
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: Theme.feltDark }
    MouseArea { anchors.fill: parent }
    Label {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 800
        color: Theme.goldLight
        font.pixelSize: Theme.headingSize
        text: ""
    }
    UiButton {
        id: back
        x: 32
        y: 20
        width: 96
        implicitWidth: 96
        sprite: "Art/Buttons/Red.svg"
        pressedSprite: "Art/Buttons/RedPressed.svg"
        icon: "Art/Icons/Close.svg"
    }
    PopupFrame {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 1120
        height: 540
        ListView {
            id: list
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: ObjectModel {
                HowToPlayPage { id: first; width: list.width; height: list.height }
                HowToPlayPage { id: second; width: list.width; height: list.height }
                HowToPlayPage { id: third; width: list.width; height: list.height }
                HowToPlayPage { id: fourth; width: list.width; height: list.height }
                HowToPlayPage { id: fifth; width: list.width; height: list.height }
            }
        }
    }
    Row {
        id: marks
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: frame.bottom
        anchors.topMargin: Theme.spacing * 1.5
        spacing: Theme.spacing
        Repeater {
            model: 5
            Rectangle {
                property bool reached: false
                width: 22; height: 22; radius: 11
                color: reached ? Theme.gold : "#40fcf6e8"
                border.color: Theme.goldLight
                border.width: 2
            }
        }
    }
}
