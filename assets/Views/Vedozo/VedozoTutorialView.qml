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
    property Item doneButton: done
    property Item pageMark1: mark1
    property Item pageMark2: mark2
    property Item pageMark3: mark3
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
            // A press on a page's mark turns briskly to it, however far it lies.
            highlightMoveDuration: 300
            highlightMoveVelocity: -1
            clip: true
            model: ObjectModel {
                VedozoTutorialPage { id: first; width: list.width; height: list.height; picture: "../../Art/Vedozo/StepWin.svg"; mark: "1" }
                VedozoTutorialPage { id: second; width: list.width; height: list.height; picture: "../../Art/Vedozo/ChestOpen.svg" }
                VedozoTutorialPage { id: third; width: list.width; height: list.height; picture: "../../Art/Vedozo/Crown.svg" }
            }
        }
        // A mark for each page, the one in sight larger and lit, so that the player sees that the pages turn; a
        // press on a mark turns to its page.
        component PageMark: UiButton {
            required property int page
            readonly property bool current: list.currentIndex === page
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchTarget
            height: Theme.touchTarget
            sprite: ""
            pressedSprite: ""
            Pill {
                anchors.centerIn: parent
                width: parent.current ? 28 : 22
                height: width
                radius: width / 2
                color: parent.current ? Theme.gold : "#40fcf6e8"
                borderColor: Theme.goldLight
                borderWidth: 2
            }
        }
        Row {
            id: marks
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing
            PageMark { id: mark1; page: 0 }
            PageMark { id: mark2; page: 1 }
            PageMark { id: mark3; page: 2 }
        }
        // The last page ends the introduction, as its close button does. The holder shows it there alone: a button
        // shows itself once it is attached.
        Item {
            visible: list.currentIndex === list.count - 1
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: Theme.spacing * 2
            anchors.bottomMargin: Theme.spacing
            width: done.width
            height: done.height
            UiButton {
                id: done
                height: Theme.buttonHeight - 16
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
