import QtQuick
import QtQml.Models
import Widgets

// The race's introduction: three pages side by side that turn one at a time under the finger.
Item {
    id: tutorial
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item pager: list
    property Item page1Text: first.caption
    property Item page2Text: second.caption
    property Item page3Text: third.caption
    property Item closeButton: close
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }
    PopupFrame {
        anchors.centerIn: parent
        width: 1040
        height: 620
        // A short screen keeps a margin of felt above and below the frame, its close button included.
        scale: Math.min(1, (tutorial.height - 80) / height)
        Label {
            id: title
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 200
            font.pixelSize: Theme.headingSize
            color: Theme.goldLight
        }
        ListView {
            id: list
            anchors.top: title.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: ObjectModel {
                VedozoTutorialPage { id: first; width: list.width; height: list.height; picture: "../../Art/Vedozo/StepWin.svg"; mark: "1" }
                VedozoTutorialPage { id: second; width: list.width; height: list.height; picture: "../../Art/Vedozo/ChestOpen.svg" }
                VedozoTutorialPage { id: third; width: list.width; height: list.height; picture: "../../Art/Vedozo/Crown.svg" }
            }
        }
        // A mark for each page, the one in sight larger and lit, so that the player sees that the pages turn.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing * 2
            spacing: Theme.spacing
            Repeater {
                model: list.count
                Pill {
                    required property int index
                    readonly property bool current: list.currentIndex === index
                    anchors.verticalCenter: parent.verticalCenter
                    width: current ? 28 : 22
                    height: width
                    radius: width / 2
                    color: current ? Theme.gold : "#40fcf6e8"
                    borderColor: Theme.goldLight
                    borderWidth: 2
                }
            }
        }
        UiButton {
            id: close
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.spacing * 2
            anchors.topMargin: -Theme.spacing * 2
            width: Theme.touchTarget + 24
            height: Theme.touchTarget + 24
            sprite: "Art/Buttons/Red.svg"
            pressedSprite: "Art/Buttons/RedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
