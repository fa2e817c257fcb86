import QtQuick
import Widgets
import "../Lobby"

// The e-mail sign-in popup: the address section, then the code section, one at a time on the same panel.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item enterEmailSection: enterEmail
    property Item enterCodeSection: enterCode
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 1120
            height: 600

            Item {
                id: enterEmail
                property Item titleImage: title
                property Item safetyNote: safety
                property Item emailField: emailBox.input
                property Item emailHint: emailBox.hint
                property Item errorText: error
                property Item characterFigure: character
                property Item infoText: info
                property Item countText: count
                property Item addressRows: rowItems
                property Item loginButton: login
                property Item inputBlocker: blocker
                property Item closeButton: close
                anchors.fill: parent
                visible: false

                Label {
                    id: title
                    x: 50
                    y: 30
                    width: 560
                    height: 70
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    text: ""
                }
                EmailField {
                    id: emailBox
                    x: 50
                    y: 124
                    width: 560
                }
                Label {
                    id: error
                    x: 50
                    y: 218
                    width: 560
                    height: 44
                    color: "#ff8a7a"
                    font.pixelSize: Theme.captionSize + 2
                    visible: false
                    text: ""
                }
                Label {
                    id: safety
                    x: 50
                    y: 270
                    width: 560
                    height: 120
                    color: Theme.textMuted
                    font.pixelSize: Theme.captionSize
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 18
                    text: ""
                }
                UiButton {
                    id: login
                    x: 50 + (560 - width) / 2
                    y: 430
                    width: 380
                }

                Rectangle {
                    x: 650
                    y: 40
                    width: 420
                    height: 500
                    radius: Theme.panelRadius / 2
                    color: "#33000000"
                }
                Item {
                    id: character
                    x: 650
                    y: 40
                    width: 420
                    height: 500
                    visible: false
                    Image {
                        x: 130; y: 16; width: 160; height: 116
                        source: Qt.resolvedUrl("../../Art/Icons/Envelope.svg")
                        sourceSize.width: 160; sourceSize.height: 116
                    }
                    Label {
                        id: info
                        x: 20; y: 136; width: 380; height: 70
                        font.pixelSize: Theme.captionSize
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 18
                        text: ""
                    }
                    Label {
                        id: count
                        x: 20; y: 206; width: 380; height: 40
                        color: Theme.goldLight
                        font.pixelSize: Theme.captionSize
                        visible: false
                        text: ""
                    }
                    Column {
                        id: rows
                        x: 30; y: 256
                        spacing: 12
                        Repeater {
                            id: rowItems
                            model: 3
                            delegate: UiButton {
                                width: 360
                                height: 68
                                visible: false
                                sprite: "Art/Buttons/Gray.svg"
                                pressedSprite: "Art/Buttons/GrayPressed.svg"
                                textSize: Theme.captionSize
                                textColor: Theme.textDark
                                faceMargin: Theme.spacing * 2
                            }
                        }
                    }
                }
                MouseArea {
                    id: blocker
                    anchors.fill: parent
                    visible: false
                }
                UiButton {
                    id: close
                    anchors.horizontalCenter: parent.right
                    anchors.horizontalCenterOffset: -20
                    anchors.verticalCenter: parent.top
                    anchors.verticalCenterOffset: 20
                    width: 96; height: 96
                    sprite: "Art/Lobby/RoundRed.svg"
                    pressedSprite: "Art/Lobby/RoundRedPressed.svg"
                    icon: "Art/Icons/Close.svg"
                }
            }
            EmailEnterCode {
                id: enterCode
                visible: false
            }
        }
    }
}
