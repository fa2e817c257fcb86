import QtQuick
import Widgets
import "../Lobby"

// The friends panel beside the lobby: the list with its order toggles, or the list with the friend-permission
// button, or that button alone; the invitation reward with the share button, and close.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item popupWrapper: wrapper
    property Item bottomArrow: arrow
    property Item titleText: title
    property Item socialUserPanel: socialPanel
    property Item socialUserList: socialList
    property Item socialUserRewardText: socialReward
    property Item noFriendsText: noFriends
    property Item onlineToggle: online
    property Item levelToggle: level
    property Item chipToggle: chip
    property Item inGameFriendsPanel: inGamePanel
    property Item inGameFriendsList: inGameList
    property Item inGameFriendsRewardText: inGameReward
    property Item inGamePermissionButton: inGamePermission
    property Item permissionPanel: permissionOnly
    property Item permissionButton: permission
    property Item permissionText: permissionLabel
    property Item shareButton: share
    property Item closeButton: close
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: "#66081a12" }
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        Item {
            id: wrapper
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 20
            width: 700
            height: 710

            PopupFrame {
                id: frame
                anchors.fill: parent

                Label {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 18
                    width: 520
                    height: 56
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize - 6
                    text: ""
                }
                Item {
                    id: socialPanel
                    x: 20
                    y: 84
                    width: parent.width - 40
                    height: parent.height - 104
                    // The order toggles: the chosen one takes no press and shows green, as its disabled face.
                    component SortToggle: UiButton {
                        property bool selected: false
                        width: 200
                        height: 64
                        textSize: Theme.captionSize
                        sprite: "Art/Buttons/Gray.svg"
                        pressedSprite: "Art/Buttons/GrayPressed.svg"
                        disabledSprite: "Art/Buttons/Green.svg"
                    }
                    Row {
                        id: toggles
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10
                        SortToggle { id: online }
                        SortToggle { id: level }
                        SortToggle { id: chip }
                    }
                    FriendList {
                        id: socialList
                        y: 76
                        width: parent.width
                        height: parent.height - 76 - 110
                    }
                    Label {
                        id: noFriends
                        anchors.centerIn: socialList
                        width: parent.width - 60
                        color: Theme.textMuted
                        visible: false
                        text: ""
                    }
                    Label {
                        id: socialReward
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 40
                        x: 10
                        width: parent.width - 300
                        height: 60
                        horizontalAlignment: Text.AlignLeft
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 16
                        font.pixelSize: Theme.captionSize + 2
                        text: ""
                    }
                }
                Item {
                    id: inGamePanel
                    x: 20
                    y: 84
                    width: parent.width - 40
                    height: parent.height - 104
                    visible: false
                    UiButton {
                        id: inGamePermission
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 460
                        height: 72
                        textSize: Theme.captionSize + 2
                        sprite: "Art/Buttons/Green.svg"
                        pressedSprite: "Art/Buttons/GreenPressed.svg"
                    }
                    FriendList {
                        id: inGameList
                        y: 84
                        width: parent.width
                        height: parent.height - 84 - 110
                    }
                    Label {
                        id: inGameReward
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 40
                        x: 10
                        width: parent.width - 300
                        height: 60
                        horizontalAlignment: Text.AlignLeft
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 16
                        font.pixelSize: Theme.captionSize + 2
                        text: ""
                    }
                }
                Item {
                    id: permissionOnly
                    x: 20
                    y: 84
                    width: parent.width - 40
                    height: parent.height - 104
                    visible: false
                    Label {
                        id: permissionLabel
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 120
                        width: parent.width - 80
                        height: 160
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 18
                        text: ""
                    }
                    UiButton {
                        id: permission
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 320
                        width: 460
                        height: 84
                        textSize: Theme.captionSize + 4
                        sprite: "Art/Buttons/Green.svg"
                        pressedSprite: "Art/Buttons/GreenPressed.svg"
                    }
                }
            }
            UiButton {
                id: share
                anchors.right: frame.right
                anchors.rightMargin: 36
                anchors.bottom: frame.bottom
                anchors.bottomMargin: 40
                width: 250
                height: 80
                textSize: Theme.captionSize + 4
            }
            // Points at the lobby button that opened the panel.
            Image {
                id: arrow
                x: 560
                anchors.top: frame.bottom
                anchors.topMargin: -6
                width: 40
                height: 24
                visible: false
                source: Qt.resolvedUrl("../../Art/Lobby/ArrowRight.svg")
                rotation: 90
            }
            UiButton {
                id: close
                // The panel stands close to the screen's top: the button keeps inside it.
                anchors.horizontalCenter: frame.right
                anchors.horizontalCenterOffset: -30
                anchors.verticalCenter: frame.top
                anchors.verticalCenterOffset: 30
                width: 96; height: 96
                sprite: "Art/Lobby/RoundRed.svg"
                pressedSprite: "Art/Lobby/RoundRedPressed.svg"
                icon: "Art/Icons/Close.svg"
            }
        }
    }
}
