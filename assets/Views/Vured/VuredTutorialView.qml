import QtQuick
import Widgets

// How a Vured hand goes, in three pictures: a timed window, the Vured tiles that raise the multiplier, and the
// stake multiplied at the end.
VuredPage {
    id: page
    titleTerm: "vured_tutorial_title"
    property Item page1Text: step1.caption
    property Item page2Text: step2.caption
    property Item page3Text: step3.caption

    Row {
        anchors.centerIn: parent
        spacing: Theme.spacing * 2

        component Step: PopupFrame {
            property alias picture: pictureItem.data
            property alias caption: captionLabel
            width: 380
            height: 440
            Item {
                id: pictureItem
                anchors.top: parent.top
                anchors.topMargin: Theme.spacing * 2
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 200
            }
            Label {
                id: captionLabel
                anchors.top: pictureItem.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.spacing * 2
                height: 160
                font.pixelSize: Theme.captionSize
                text: ""
            }
        }

        Step {
            id: step1
            Image {
                anchors.centerIn: parent
                source: "../../Art/Vured/Clock.svg"
                sourceSize.height: 170
            }
        }
        Step {
            id: step2
            Row {
                anchors.centerIn: parent
                spacing: 10
                Repeater {
                    model: 3
                    Rectangle {
                        width: 62; height: 84
                        radius: 10
                        color: Theme.ivory
                        border.color: index === 1 ? Theme.gold : Theme.ivoryShade
                        border.width: index === 1 ? 5 : 2
                        Label {
                            anchors.centerIn: parent
                            color: index === 1 ? "#c9382f" : Theme.textDark
                            font.pixelSize: 40
                            text: index === 1 ? "7" : (index === 0 ? "6" : "8")
                        }
                    }
                }
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                source: "../../Art/Sprites/icons/4.svg"
                sourceSize.height: 56
            }
        }
        Step {
            id: step3
            Label {
                anchors.centerIn: parent
                color: Theme.goldLight
                font.pixelSize: 110
                style: Text.Raised; styleColor: "#66000000"
                text: "x5"
            }
        }
    }
}
