import QtQuick
import Widgets
import "../Lobby"

// The chip offer: three discounted chip packages side by side, smallest first, and the time the offer has left.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item closeButton: close
    property Item titleText: title
    property int holderCount: 3
    property Item chipHolder0: holder0
    property Item chipHolder1: holder1
    property Item chipHolder2: holder2
    property Item endsInText: countdown.captionText
    property Item hourText: countdown.hourText
    property Item minText: countdown.minText
    property Item secondText: countdown.secondText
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
            height: 620

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: 900; height: 64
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
                spacing: Theme.spacing * 2
                OfferHolder { id: holder0 }
                OfferHolder { id: holder1 }
                OfferHolder { id: holder2 }
            }
            CampaignCountdown {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter
                y: 456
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
