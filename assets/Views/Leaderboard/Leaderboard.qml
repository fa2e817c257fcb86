import QtQuick
import Widgets
import "../Lobby"

// The leaderboard popup: three section toggles over the ranked players of the selected section, each row with its
// rank, picture, name, level and chips.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item topButton: topSection
    property Item dailyButton: dailySection
    property Item roomButton: roomSection
    property Item closeButton: close
    property Item emptyText: empty
    property Item cells: list
    property Item bottomArrow: arrow
    property QtObject cellModel: rows
    property int pressedCell: -1
    signal cellPressed()
    width: 1334
    height: 750

    function appendCell(model) {
        model.append({ shown: false, rank: "", name: "", level: "", chips: "", picture: "", initial: "",
                       secondRow: false })
    }
    function setCell(model, index, cell) { model.set(index, cell) }
    function setCellPicture(model, index, source) { model.setProperty(index, "picture", source) }

    ListModel { id: rows }

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        id: stage
        height: 750

        // Over the bottom right corner of the lobby screens, whose leaderboard button the pointer stands on.
        PopupFrame {
            id: frame
            x: parent.width - width - 8
            y: 24
            width: 900
            height: 586

            Label {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                width: 700
                height: 56
                color: Theme.goldLight
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 84
                spacing: Theme.spacing
                SectionToggle { id: topSection }
                SectionToggle { id: dailySection }
                SectionToggle { id: roomSection }
            }
            Rectangle {
                id: sheet
                x: 30
                y: 176
                width: parent.width - 60
                height: parent.height - 206
                radius: 24
                color: Theme.feltDark
                clip: true

                ListView {
                    id: list
                    anchors.fill: parent
                    anchors.margins: 8
                    model: rows
                    spacing: 4
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: Item {
                        width: list.width
                        height: model.shown ? 76 : 0
                        visible: model.shown
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: model.secondRow ? Theme.panelBottom : Theme.panelTop
                        }
                        Label {
                            id: rankText
                            x: 12
                            width: 86
                            height: parent.height
                            color: Theme.goldLight
                            text: model.rank
                        }
                        Rectangle {
                            id: face
                            x: 104
                            anchors.verticalCenter: parent.verticalCenter
                            width: 60
                            height: 60
                            // A rounded square: the picture is cut to the rim's corners.
                            radius: 12
                            color: Theme.wood
                            border.color: Theme.gold
                            border.width: 3
                            Label {
                                anchors.fill: parent
                                visible: !picture.ready
                                text: model.initial
                            }
                            RoundPicture {
                                id: picture
                                anchors.fill: parent
                                anchors.margins: 3
                                radius: parent.radius - 3
                                source: model.picture
                            }
                        }
                        Label {
                            x: 182
                            width: 280
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.NoWrap
                            text: model.name
                        }
                        Label {
                            x: 470
                            width: 90
                            height: parent.height
                            color: Theme.textMuted
                            font.pixelSize: Theme.captionSize
                            text: model.level
                        }
                        Label {
                            x: 570
                            width: parent.width - 586
                            height: parent.height
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.NoWrap
                            color: Theme.goldLight
                            text: model.chips
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: { popup.pressedCell = index; popup.cellPressed() }
                        }
                    }
                }
                Label {
                    id: empty
                    anchors.centerIn: parent
                    width: parent.width - 80
                    color: Theme.textMuted
                    visible: false
                    text: ""
                }
            }
        }
        // The pointer under the popup, towards the bar whose button opened it.
        Canvas {
            id: arrow
            property real offset: 68
            x: frame.x + frame.width - offset - width / 2
            y: frame.y + frame.height - Theme.panelBorder - 1
            width: 56
            height: 30
            onPaint: {
                var g = getContext("2d")
                g.reset()
                g.beginPath()
                g.moveTo(0, 0)
                g.lineTo(width, 0)
                g.lineTo(width / 2, height - 3)
                g.closePath()
                g.fillStyle = Theme.panelBottom
                g.fill()
                g.beginPath()
                g.moveTo(2, 4)
                g.lineTo(width / 2, height - 3)
                g.lineTo(width - 2, 4)
                g.strokeStyle = Theme.gold
                g.lineWidth = Theme.panelBorder
                g.stroke()
            }
        }
        UiButton {
            id: close
            // On the corner, within the screen's edges.
            anchors.horizontalCenter: frame.right
            anchors.horizontalCenterOffset: -48
            anchors.verticalCenter: frame.top
            anchors.verticalCenterOffset: 44
            width: 96; height: 96
            sprite: "Art/Lobby/RoundRed.svg"
            pressedSprite: "Art/Lobby/RoundRedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
