import QtQuick
import Widgets

// How a Vured hand goes, in three pictures: a timed window, the Vured tiles that raise the multiplier, and the
// stake multiplied at the end. The way on is the button under them, which leads to the tables as back does.
VuredPage {
    id: page
    titleTerm: "vured_tutorial_title"
    property Item page1Text: step1.caption
    property Item page2Text: step2.caption
    property Item page3Text: step3.caption
    property Item doneButton: done

    Row {
        id: steps
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        spacing: Theme.spacing * 2

        component Step: PopupFrame {
            property alias picture: pictureItem.data
            property alias caption: captionLabel
            width: 380
            height: 420
            Item {
                id: pictureItem
                anchors.top: parent.top
                anchors.topMargin: Theme.spacing * 2
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 150
            }
            Label {
                id: captionLabel
                anchors.top: pictureItem.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: Theme.spacing * 2
                anchors.rightMargin: Theme.spacing * 2
                anchors.bottomMargin: Theme.spacing
                font.pixelSize: Theme.captionSize - 2
                verticalAlignment: Text.AlignTop
                text: ""
            }
        }

        Step {
            id: step1
            picture: Image {
                anchors.centerIn: parent
                source: "../../Art/Vured/Clock.svg"
                sourceSize.height: 140
            }
        }
        Step {
            id: step2
            picture: [Row {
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
            },
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                source: "../../Art/Sprites/icons/4.svg"
                sourceSize.height: 56
            }]
        }
        Step {
            id: step3
            picture: Label {
                anchors.centerIn: parent
                color: Theme.goldLight
                font.pixelSize: 110
                style: Text.Raised; styleColor: "#66000000"
                text: "x5"
            }
        }
    }

    UiButton {
        id: done
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: steps.bottom
        anchors.topMargin: Theme.spacing * 1.5
        width: Math.max(360, implicitWidth)
        height: 92
    }
}
