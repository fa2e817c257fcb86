import QtQuick
import Widgets
import "../Lobby"

// The personal gift: a title ribbon, the chips under a "free" seal, and the claim button on the frame's lower edge.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item freeText: free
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
            y: 120
            width: 760
            height: 460

            Rectangle {
                id: ribbon
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: 560; height: 72
                radius: 36
                color: "#7a2f5c"
                border.color: "#f59ac4"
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
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 150
                width: 460; height: 140
                radius: 70
                color: "#30000000"
                border.color: "#60e5b34c"
                border.width: 2
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spacing
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg")
                        sourceSize.height: 84
                    }
                    Label {
                        id: amount
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.goldLight
                        font.pixelSize: Theme.headingSize + 10
                        wrapMode: Text.NoWrap
                        text: ""
                    }
                }
                Rectangle {
                    anchors.horizontalCenter: parent.right
                    anchors.verticalCenter: parent.top
                    width: free.implicitWidth + 2 * Theme.spacing
                    height: 52
                    radius: 26
                    rotation: 10
                    color: "#2fa36b"
                    border.color: Theme.goldLight
                    border.width: 3
                    Label {
                        id: free
                        anchors.centerIn: parent
                        font.pixelSize: Theme.captionSize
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
