import QtQuick
import Widgets

// The search for a race opponent: the player on the left, the opponent's frame on the right where placeholder faces
// turn under "searching" until the opponent is found, and gold rays that turn behind both.
Item {
    id: search
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item playerName: myName
    property Item playerPicture: myPicture
    property Item playerCrown: myCrown
    property Item opponentName: theirName
    property Item opponentPicture: theirPicture
    property Item fakeAvatar0: fake0
    property Item fakeAvatar1: fake1
    property Item fakeAvatar2: fake2
    property Item descriptionText: description
    property Item cancelButton: cancel
    property Item fillTableButton: fill
    property Item rotateObject0: rays0
    property Item rotateObject1: rays1
    width: 1334
    height: 750
    // On a short screen the rays shrink about the frames, so that they stay below the text at the top.
    readonly property real raysScale: Math.max(0.75, Math.min(1, (players.y + frame0.y + frame0.height / 2
        - description.y - description.height - Theme.spacing) / Math.max(1, rays0.height / 2)))

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    Label {
        id: description
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing * 3
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 200
        font.pixelSize: Theme.headingSize - 6
        color: Theme.goldLight
    }
    Row {
        id: players
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10
        spacing: 120
        Item {
            width: 300; height: 360
            Image {
                id: rays0
                anchors.centerIn: frame0
                source: "../../Art/Vedozo/Rays.svg"
                sourceSize.width: 420
                scale: search.raysScale
            }
            Rectangle {
                id: frame0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 240; height: 240
                radius: 40
                color: Theme.panelBottom
                border.color: Theme.gold
                border.width: 8
                // The downloaded picture, cut to the rim's corners, or the first letter of the name until it comes
                // and without one.
                RoundPicture {
                    id: myPicture
                    property string initial: ""
                    anchors.fill: parent
                    anchors.margins: 16
                    radius: parent.radius - 16
                    Label {
                        anchors.centerIn: parent
                        visible: !myPicture.ready
                        font.pixelSize: 130
                        color: Theme.ivory
                        text: myPicture.initial
                    }
                }
            }
            Image {
                id: myCrown
                anchors.horizontalCenter: frame0.horizontalCenter
                anchors.verticalCenter: frame0.top
                source: "../../Art/Vedozo/Crown.svg"
                sourceSize.height: 80
            }
            Label {
                id: myName
                anchors.top: frame0.bottom
                anchors.topMargin: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.bodySize
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -40
            text: "VS"
            font.pixelSize: 90
            color: Theme.gold
            style: Text.Outline; styleColor: Theme.textDark
        }
        Item {
            width: 300; height: 360
            Image {
                id: rays1
                anchors.centerIn: frame1
                source: "../../Art/Vedozo/Rays.svg"
                sourceSize.width: 420
                scale: search.raysScale
            }
            Rectangle {
                id: frame1
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 240; height: 240
                radius: 40
                color: Theme.panelBottom
                border.color: Theme.gold
                border.width: 8
                clip: true
                Item {
                    id: faces
                    anchors.fill: parent
                    anchors.margins: 16
                    clip: true
                    // A strip of faces that runs through the frame from left to right: the first waits at the left,
                    // the second fills the frame and the third place lies to the right, so that one face always
                    // comes in as the other goes out and the frame never stands empty.
                    Image { id: fake0; x: -parent.width; y: 0; width: parent.width; height: parent.height; source: "../../Art/Vedozo/Face1.svg" }
                    Image { id: fake1; x: 0; y: 0; width: parent.width; height: parent.height; source: "../../Art/Vedozo/Face2.svg" }
                    Image { id: fake2; x: parent.width; y: 0; width: parent.width; height: parent.height; source: "../../Art/Vedozo/Face3.svg" }
                    RoundPicture {
                        id: theirPicture
                        property string initial: ""
                        anchors.fill: parent
                        radius: frame1.radius - 16
                        visible: false
                        Rectangle {
                            anchors.fill: parent
                            visible: !theirPicture.ready
                            color: Theme.panelBottom
                            Label {
                                anchors.centerIn: parent
                                font.pixelSize: 130
                                color: Theme.ivory
                                text: theirPicture.initial
                            }
                        }
                    }
                }
            }
            Label {
                id: theirName
                anchors.top: frame1.bottom
                anchors.topMargin: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.bodySize
            }
        }
    }
    UiButton {
        id: cancel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 2
        sprite: "Art/Buttons/Red.svg"
        pressedSprite: "Art/Buttons/RedPressed.svg"
    }
    UiButton {
        id: fill
        visible: false
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing * 2
    }
}
