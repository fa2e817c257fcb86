import QtQuick
import QtQml.Models
import Widgets

// The rules screen: a title, rule pages side by side that snap one at a time, a mark for each page reached, and
// the back button. The marks also turn the pages.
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
    // The reference layout, centred, and shrunk to fit a screen shorter or narrower than 16:9.
    Item {
        id: stage
        width: 1334
        height: 750
        anchors.centerIn: parent
        scale: Math.min(1, root.width / width, root.height / height)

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
                    HowToPlayPage { id: first; width: list.width; height: list.height; tiles: [[4, 0], [5, 0], [6, 0], [-1, 0], [9, 1], [9, 2], [9, 3]] }
                    HowToPlayPage { id: second; width: list.width; height: list.height; tiles: [[7, 1], [-1, 0], [0, 5], [-1, 0], [0, 4]] }
                    HowToPlayPage { id: third; width: list.width; height: list.height; tiles: [[0, 6], [-1, 0], [4, 0], [5, 0], [6, 0], [-1, 0], [12, 3]] }
                    HowToPlayPage { id: fourth; width: list.width; height: list.height; tiles: [[3, 0], [3, 0], [-1, 0], [8, 1], [8, 1], [-1, 0], [12, 3], [12, 3]] }
                    HowToPlayPage { id: fifth; width: list.width; height: list.height; tiles: [[1, 2], [1, 2], [-1, 0], [0, 5]] }
                }
            }
        }
        // A mark for each page, lit once the page has been reached; pressing one turns to its page.
        Row {
            id: marks
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: frame.bottom
            anchors.topMargin: Theme.spacing / 2
            Repeater {
                model: 5
                Item {
                    property bool reached: false
                    width: 56; height: 56
                    Rectangle {
                        anchors.centerIn: parent
                        width: list.currentIndex === index ? 28 : 22
                        height: width
                        radius: width / 2
                        color: parent.reached ? Theme.gold : "#40fcf6e8"
                        border.color: Theme.goldLight
                        border.width: 2
                    }
                }
            }
        }
    }
}
