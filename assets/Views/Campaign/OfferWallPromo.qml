import QtQuick
import Widgets
import "../Lobby"

// The offer wall's promotion: the wall's currency under a glowing title, and the button that opens the wall with
// what its rewards are multiplied by.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item closeButton: close
    property Item promoButton: promo
    property Item promoButtonText: promoLabel
    property Item ticketIcon: tickets
    property Item chipsIcon: chips
    property Item titleChip: chipTitle
    property Item titleTicket: ticketTitle
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            width: 760
            height: 480

            Label {
                id: chipTitle
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: 640; height: 70
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
                text: ""
            }
            Label {
                id: ticketTitle
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: 640; height: 70
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
                text: ""
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 116
                width: 300; height: 230
                radius: 40
                color: "#30000000"
                border.color: "#60e5b34c"
                border.width: 2
                Image {
                    id: chips
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("../../Art/Store/ChipStack.svg")
                    sourceSize.height: 160
                }
                Image {
                    id: tickets
                    visible: false
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("../../Art/Store/TicketStack.svg")
                    sourceSize.height: 160
                }
            }
        }
        UiButton {
            id: promo
            width: 460
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            Label {
                id: promoLabel
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing * 2
                anchors.rightMargin: Theme.spacing * 2
                anchors.bottomMargin: 12
                font.pixelSize: Theme.buttonSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                wrapMode: Text.NoWrap
                style: Text.Raised; styleColor: "#55000000"
                text: ""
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
