import QtQuick
import Widgets
import "../Lobby"

// Watch and earn: a bright header with twinkling lights, what one advertisement pays, the watch button, and a box
// that keeps the popup away for the rest of the day.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item closeButton: close
    property Item watchButton: watch
    property Item headerCurvedText: header
    property Item headerArt: headerBand
    property Item infoText: info
    property Item toggle: toggleBox
    property Item toggleText: toggleLabel
    property int lightOrbCount: 4
    property Item lightOrb0: orb0
    property Item lightOrb1: orb1
    property Item lightOrb2: orb2
    property Item lightOrb3: orb3
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            width: 800
            height: 500

            Rectangle {
                id: headerBand
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: 640; height: 144
                radius: 60
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#5a3fa0" }
                    GradientStop { position: 1.0; color: "#2f1f66" }
                }
                border.color: Theme.goldLight
                border.width: 4
                // The lights twinkle in the band's upper part, above the title, so that none lies over a letter.
                Item {
                    id: sparkles
                    y: 4
                    width: parent.width
                    height: 70
                    LightOrb { id: orb0 }
                    LightOrb { id: orb1 }
                    LightOrb { id: orb2 }
                    LightOrb { id: orb3 }
                }
                Label {
                    id: header
                    property real curveScale: 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 48
                    anchors.rightMargin: 48
                    anchors.bottomMargin: 8
                    height: 62
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize + 2
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    style: Text.Outline; styleColor: "#6a3d00"
                    text: ""
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 188
                spacing: Theme.spacing
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: Qt.resolvedUrl("../../Art/GamePopups/Chip.svg")
                    sourceSize.height: 90
                }
                Label {
                    id: info
                    anchors.verticalCenter: parent.verticalCenter
                    width: 520; height: 120
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.bodySize
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 18
                    text: ""
                }
            }
            // The day's opt-out: a box that takes a tick, and its words.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 322
                spacing: Theme.spacing
                UiButton {
                    id: toggleBox
                    property bool checked: false
                    width: 64; height: 64
                    sprite: ""
                    pressedSprite: ""
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: "#66000000"
                        border.color: Theme.gold
                        border.width: 3
                        Image {
                            visible: toggleBox.checked
                            anchors.centerIn: parent
                            source: Qt.resolvedUrl("../../Art/Icons/Check.svg")
                            sourceSize.height: 44
                        }
                    }
                }
                Label {
                    id: toggleLabel
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textMuted
                    font.pixelSize: Theme.captionSize
                    wrapMode: Text.NoWrap
                    text: ""
                }
            }
        }
        UiButton {
            id: watch
            width: 380
            anchors.horizontalCenter: frame.horizontalCenter
            anchors.verticalCenter: frame.bottom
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
