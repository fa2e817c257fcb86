import QtQuick
import Widgets
import "../Lobby"

// The automatic campaign: one discounted chip package under a title, a discount badge and the time the offer has left.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item closeButton: close
    property Item chipHolder: holder
    property Item discountText: discount
    property Item defaultTitle: title
    property Item freshUserTitle: freshTitle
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
            width: 760
            height: 620

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: 620; height: 64
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                text: ""
            }
            Label {
                id: freshTitle
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: 620; height: 64
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
                text: ""
            }
            OfferHolder {
                id: holder
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110
                width: 330
                height: 320
            }
            // The discount, pinned to the card's corner.
            Rectangle {
                anchors.horizontalCenter: holder.right
                anchors.verticalCenter: holder.top
                anchors.verticalCenterOffset: 44
                width: 120; height: 120
                radius: 60
                rotation: 12
                color: "#d9412b"
                border.color: Theme.goldLight
                border.width: 4
                Label {
                    id: discount
                    anchors.fill: parent
                    anchors.margins: 12
                    font.pixelSize: Theme.headingSize - 6
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 18
                    wrapMode: Text.NoWrap
                    text: ""
                }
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
