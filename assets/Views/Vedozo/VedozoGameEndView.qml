import QtQuick
import Widgets

// The result of a race game: the title, and the two players side by side, the local one on the left, with the
// winner lit by turning rays and falling coins.
Item {
    id: result
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item firstProfile: mine
    property Item secondProfile: theirs
    width: 1334
    height: 750

    component Profile: Item {
        id: profile
        property Item playerNameText: name
        property Item experienceText: experience
        property Item profilePictureImage: picture.image
        property Item rotateObject: rays
        property Item crown: crownImage
        property Item particles: coins
        property string initial: ""
        width: 320
        height: 340
        Image {
            id: rays
            anchors.centerIn: frame
            source: "../../Art/Vedozo/Rays.svg"
            sourceSize.width: 440
        }
        Rectangle {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 220; height: 220
            // Round, as a player's picture is everywhere else in the game.
            radius: width / 2
            color: Theme.panelBottom
            border.color: Theme.gold
            border.width: 8
            // The downloaded picture, cut to the round rim, or the first letter of the name until it comes and
            // without one.
            Label {
                anchors.centerIn: parent
                visible: !picture.ready
                font.pixelSize: 120
                color: Theme.ivory
                text: profile.initial
            }
            RoundPicture {
                id: picture
                anchors.fill: parent
                anchors.margins: 14
            }
        }
        Image {
            id: crownImage
            // Over the winner's coins, one of which falls behind it.
            z: 1
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.top
            source: "../../Art/Vedozo/Crown.svg"
            sourceSize.height: 76
        }
        Item {
            id: coins
            anchors.fill: frame
            Repeater {
                model: 6
                Image {
                    required property int index
                    source: "../../Art/Sprites/icons/10.svg"
                    sourceSize.height: 38
                    x: -30 + (index % 3) * 110
                    y: index < 3 ? -20 : 190
                }
            }
        }
        Label {
            id: name
            anchors.top: frame.bottom
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            wrapMode: Text.NoWrap
        }
        Label {
            id: experience
            anchors.top: name.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.goldLight
            font.pixelSize: Theme.captionSize
        }
    }

    Backdrop {}
    PopupFrame {
        anchors.centerIn: parent
        width: 880
        height: 520
        // A short screen keeps a margin of felt above and below the frame.
        scale: Math.min(1, (result.height - 80) / height)
        Label {
            id: title
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.headingSize + 10
            color: Theme.goldLight
            style: Text.Raised; styleColor: "#88000000"
        }
        Row {
            anchors.top: title.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 80
            Profile { id: mine }
            Profile { id: theirs }
        }
    }
}
