import QtQuick
import Widgets
import "../Lobby"

// A gift announcement: a title, the greeting, the chips on offer under a glow, and the claim button on the frame's
// lower edge. `accent` tints the ribbon behind the title.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property color accent: Theme.gold
    property Item contentParent: frame
    property Item titleText: title
    property Item messageText: message
    property Item amountText: amount
    property Item claimButton: claim
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            width: 760
            height: 460

            Rectangle {
                id: ribbon
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: 560
                height: 72
                radius: 36
                color: Qt.darker(popup.accent, 1.6)
                border.color: popup.accent
                border.width: 3
                Label {
                    id: title
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize - 4
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 20
                    text: ""
                }
            }
            Label {
                id: message
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: ribbon.bottom
                anchors.topMargin: Theme.spacing
                width: 640
                height: 110
                fontSizeMode: Text.Fit
                minimumPixelSize: 18
                text: ""
            }
            Rectangle {
                id: glow
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: message.bottom
                anchors.topMargin: Theme.spacing / 2
                width: 420
                height: 110
                radius: 55
                color: "#30000000"
                border.color: "#60e5b34c"
                border.width: 2
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spacing
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg")
                        sourceSize.height: 72
                    }
                    Label {
                        id: amount
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.goldLight
                        font.pixelSize: Theme.headingSize + 6
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
            }
        }
        UiButton {
            id: claim
            width: 340
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
        }
    }
}
