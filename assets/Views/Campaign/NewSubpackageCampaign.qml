import QtQuick
import Widgets
import "../Lobby"

// The newer special offer: a title picture in the player's language, the player's own description and three
// packages.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item closeButton: close
    property Item titleImage: titleArt
    property Item descriptionText: description
    property url enSprite: Qt.resolvedUrl("../../Art/Store/SubPackageTitleEn.svg")
    property url trSprite: Qt.resolvedUrl("../../Art/Store/SubPackageTitleTr.svg")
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

            Image {
                id: titleArt
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
                width: 720; height: 132
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 720
                sourceSize.height: 132
                source: popup.enSprite
            }
            Label {
                id: description
                anchors.horizontalCenter: parent.horizontalCenter
                y: 154
                width: 940; height: 42
                font.pixelSize: Theme.captionSize
                fontSizeMode: Text.Fit
                minimumPixelSize: 16
                text: ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 200
                spacing: Theme.spacing * 2
                NewSubpackageItem { id: package0 }
                NewSubpackageItem { id: package1 }
                NewSubpackageItem { id: package2 }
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
