import QtQuick
import Widgets
import "../Lobby"

// The rating prompt: a title, five stars, a line that follows the chosen count, the rate button and "later".
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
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
    property Item circlingStar0: c0
    property Item circlingStar1: c1
    property Item circlingStar2: c2
    property Item circlingStar3: c3
    property Item circlingStar4: c4
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        // Five lit stars that circle over the frame: their places below are the carousel's slots, the front one
        // largest and brightest.
        Item {
            id: circling
            anchors.horizontalCenter: frame.horizontalCenter
            y: 2
            z: 1
            width: 440
            height: 124
            CirclingStar { id: c0; x: 220 - width / 2; y: 40; scale: 1.0; opacity: 1.0 }
            CirclingStar { id: c1; x: 352 - width / 2; y: 24; scale: 0.74; opacity: 0.9 }
            CirclingStar { id: c2; x: 290 - width / 2; y: 0; scale: 0.5; opacity: 0.55 }
            CirclingStar { id: c3; x: 150 - width / 2; y: 0; scale: 0.5; opacity: 0.55 }
            CirclingStar { id: c4; x: 88 - width / 2; y: 24; scale: 0.74; opacity: 0.9 }
        }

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
