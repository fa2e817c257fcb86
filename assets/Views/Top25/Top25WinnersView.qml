import QtQuick
import Widgets
import "../Lobby"

// Last week's winners: a title over the three lists of last week, and the close button.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item closeButton: close
    property Item list0: tournament
    property Item list1: safe
    property Item list2: chips
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 1280
            height: 670

            CurvedTitle {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 1000
                height: 104
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 118
                spacing: Theme.spacing
                Top25List { id: tournament; width: 400; height: 480 }
                Top25List { id: safe; width: 400; height: 480 }
                Top25List { id: chips; width: 400; height: 480 }
            }
        }
        UiButton {
            id: close
            anchors.horizontalCenter: frame.right
            anchors.horizontalCenterOffset: -20
            anchors.verticalCenter: frame.top
            anchors.verticalCenterOffset: 20
            width: 96; height: 96
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
