import QtQuick
import Widgets
import "../Lobby"

// The offer to invite friends for chips after running out of them at a table. The panel stays hidden until the
// kick message in front of it is confirmed.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item invitePanel: panel
    property Item titleText: title
    property Item descriptionText: description
    property Item inviteButton: invite
    property Item closeButton: close
    width: 1334
    height: 750

    Item {
        id: panel
        anchors.fill: parent

        Backdrop {}
        MouseArea { anchors.fill: parent }

        FittedStage {
            height: 750

            PopupFrame {
                id: frame
                anchors.horizontalCenter: parent.horizontalCenter
                y: 120
                width: 820
                height: 460

                Label {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 26
                    width: 720
                    height: 64
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    text: ""
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 110
                    spacing: -30
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            width: 110
                            height: 110
                            radius: 55
                            color: index === 1 ? Theme.woodLight : Theme.wood
                            border.color: Theme.gold
                            border.width: 4
                            z: index === 1 ? 1 : 0
                            Image {
                                anchors.centerIn: parent
                                source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
                                sourceSize.height: 60
                            }
                        }
                    }
                }
                Label {
                    id: description
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 240
                    width: 720
                    height: 150
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 20
                    text: ""
                }
            }
            UiButton {
                id: invite
                anchors.horizontalCenter: frame.horizontalCenter
                anchors.verticalCenter: frame.bottom
                width: 340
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
}
