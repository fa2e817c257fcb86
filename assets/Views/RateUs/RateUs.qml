import QtQuick
import Widgets
import "../Lobby"

// The rating prompt: a title, five stars, a line that follows the chosen count, the rate button and "later".
Item {
    id: popup
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item descriptionText: description
    property Item rateButton: rate
    property Item laterButton: later
    property Item star0: s0
    property Item star1: s1
    property Item star2: s2
    property Item star3: s3
    property Item star4: s4
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 820
            height: 470

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: 720
                height: 64
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize - 4
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
                text: ""
            }
            Row {
                id: stars
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110
                spacing: 18
                RateUsStar { id: s0 }
                RateUsStar { id: s1 }
                RateUsStar { id: s2 }
                RateUsStar { id: s3 }
                RateUsStar { id: s4 }
            }
            Label {
                id: description
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: stars.bottom
                anchors.topMargin: Theme.spacing * 1.5
                width: 700
                height: 100
                fontSizeMode: Text.Fit
                minimumPixelSize: 18
                text: ""
            }
        }
        Row {
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
            spacing: Theme.spacing * 2
            UiButton {
                id: later
                width: 280
                sprite: "Art/Buttons/Gray.svg"
                pressedSprite: "Art/Buttons/GrayPressed.svg"
            }
            UiButton {
                id: rate
                width: 280
            }
        }
    }
}
