import QtQuick
import Widgets

// The frame of the Vured lobby's full-screen pages: the emblem, a title, the window's countdown and the way back.
Item {
    id: page
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property string titleTerm: ""
    default property alias content: body.data
    property Item vuredParentRect: logoFrame
    property Item vuredLogo: logo
    property Item vuredTimeText: time
    property Item backButton: back
    property Item titleText: title
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3b1766" }
            GradientStop { position: 1.0; color: "#14062a" }
        }
    }
    MouseArea { anchors.fill: parent }

    // The reference layout, shrunk to fit a screen shorter or narrower than 16:9.
    Item {
        id: stage
        width: 1334
        height: 750
        anchors.centerIn: parent
        scale: Math.min(1, parent.width / width, parent.height / height)

        UiButton {
            id: back
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing * 2
            anchors.top: parent.top
            anchors.topMargin: Theme.spacing * 2
            width: 84; height: 84
            sprite: "Art/Lobby/RoundGold.svg"
            pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
            icon: "Art/Lobby/ArrowLeft.svg"
        }
        Item {
            id: logoFrame
            anchors.left: back.right
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: back.verticalCenter
            width: 110
            height: 110
            Image {
                id: logo
                anchors.centerIn: parent
                source: "../../Art/Vured/Logo.svg"
                sourceSize.height: 110
                height: 110
                width: 110
            }
        }
        Label {
            id: title
            property string term: page.titleTerm
            anchors.left: logoFrame.right
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: back.verticalCenter
            font.pixelSize: Theme.headingSize
            color: Theme.goldLight
            style: Text.Raised; styleColor: "#66000000"
            wrapMode: Text.NoWrap
            text: ""
        }
        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing * 2
            anchors.verticalCenter: back.verticalCenter
            width: time.implicitWidth + 48
            height: 56
            radius: 28
            color: "#66000000"
            border.color: Theme.gold
            border.width: 2
            Label {
                id: time
                anchors.centerIn: parent
                font.pixelSize: Theme.captionSize
                wrapMode: Text.NoWrap
                text: ""
            }
        }

        Item {
            id: body
            anchors.top: back.bottom
            anchors.topMargin: Theme.spacing * 2
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacing * 2
        }
    }
}
