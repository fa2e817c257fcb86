import QtQuick
import Widgets
import "../Lobby"

// The special offer: a line addressed to the player above three packages.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item closeButton: close
    property Item titleText: title
    property Item descriptionText: description
    property Item item0: package0
    property Item item1: package1
    property Item item2: package2
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 1100
            height: 600

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
                width: 900; height: 60
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                text: ""
            }
            Label {
                id: description
                anchors.horizontalCenter: parent.horizontalCenter
                y: 88
                width: 940; height: 84
                font.pixelSize: Theme.captionSize + 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
                text: ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 190
                spacing: Theme.spacing * 2
                SubPackageItem { id: package0 }
                SubPackageItem { id: package1 }
                SubPackageItem { id: package2 }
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
