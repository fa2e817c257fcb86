import QtQuick
import Widgets

// The result of a hand over the table: the players' rows (the winner's first), the countdown line, the leave button
// and the toggle that fades the popup out to look at the final table and back.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item popupWrapper: frame
    property Item fadeGroup: fader
    property Item playerAreaContainer: rows
    property Item area0: winner
    property Item area1: second
    property Item area2: third
    property Item area3: fourth
    property Item area4: fifth
    property Item infoText: info
    property Item browseTableButton: browse
    property Item leaveButton: leave
    // The back key does what this popup's close would: it steps aside to the final table, and back to the result.
    property Item closeButton: browse
    width: 1334
    height: 750

    Item {
        id: fader
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#80081a12" }
        PopupFrame {
            id: frame
            // Raised above the middle to leave the buttons room below, but never closer than 40 to the top.
            readonly property real lift: Math.min(50, Math.max(0, (popup.height - height) / 2 - 40))
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -lift
            width: 940
            height: 468
            Column {
                id: rows
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 0
                EndGamePlayerArea { id: winner; winnerLayout: true; height: 100 }
                EndGamePlayerArea { id: second }
                EndGamePlayerArea { id: third }
                EndGamePlayerArea { id: fourth }
                EndGamePlayerArea { id: fifth }
            }
            Label {
                id: info
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                height: 44
                textFormat: Text.StyledText
                font.pixelSize: Theme.captionSize + 2
                text: ""
            }
        }
    }
    Row {
        // While the result shows: over the frame's lower rim, as the other popups' buttons sit, so that a short
        // screen keeps them in view. While the final table shows (the result faded out): the toggle alone, between
        // the top seat and the pile, clear of the rack whose tiles the player looks at, a little smaller to fit
        // there on the widest screens.
        readonly property bool viewingTable: fader.opacity === 0
        readonly property real viewingTableMiddle: 140
        anchors.horizontalCenter: parent.horizontalCenter
        y: viewingTable ? viewingTableMiddle - height / 2
                        : popup.height / 2 + frame.height / 2 - frame.lift - Theme.buttonHeight / 2
        scale: viewingTable ? 0.8 : 1
        spacing: Theme.spacing * 2
        UiButton {
            id: leave
            width: 300
            sprite: "Art/Buttons/Red.svg"
            pressedSprite: "Art/Buttons/RedPressed.svg"
        }
        UiButton {
            id: browse
            width: 360
            sprite: "Art/Buttons/Gray.svg"
            pressedSprite: "Art/Buttons/GrayPressed.svg"
        }
    }
}
