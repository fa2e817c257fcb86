import QtQuick
import Widgets
import "../Lobby"
import "../Leaderboard"

// The invite screen of a table: the room's players and the online friends, each row with its picture, name, level,
// chips, an invite button and, for a friend made in the game, a remove button.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item titleText: title
    property Item emptyText: empty
    property Item roomTab: roomToggle
    property Item friendsTab: friendsToggle
    property Item closeButton: close
    property Item cells: list
    property QtObject cellModel: rows
    property int pressedCell: -1
    signal invitePressed()
    signal removePressed()
    width: 1334
    height: 750

    function appendCell(model) {
        model.append({ shown: false, name: "", level: "", chips: "", picture: "", initial: "", secondRow: false,
                       invitable: false, invited: false, removable: false })
    }
    function setCell(model, index, cell) { model.set(index, cell) }
    function setCellPicture(model, index, source) { model.setProperty(index, "picture", source) }
    function setCellInvitable(model, index, invitable) { model.setProperty(index, "invitable", invitable) }
    function cellAt(model, index) {
        var cell = model.get(index)
        return { name: cell.name, chips: cell.chips, level: cell.level, invitable: cell.invitable,
                 removable: cell.removable }
    }

    ListModel { id: rows }

    Backdrop {}
    MouseArea { anchors.fill: parent }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 900
            height: 670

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
                SectionToggle { id: roomToggle; width: 300 }
                SectionToggle { id: friendsToggle; width: 300 }
            }
            Rectangle {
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
                        // The cell's button, for tests
                        property Item inviteCellButton: invite
                        width: list.width
                        height: model.shown ? 84 : 0
                        visible: model.shown
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: model.secondRow ? Theme.panelBottom : Theme.panelTop
                        }
                        Rectangle {
                            id: face
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: 64
                            height: 64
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
                        Column {
                            x: 96
                            width: 280
                            anchors.verticalCenter: parent.verticalCenter
                            Label {
                                width: parent.width
                                height: 40
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.NoWrap
                                text: model.name
                            }
                            Label {
                                width: parent.width
                                height: 30
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.NoWrap
                                color: Theme.textMuted
                                font.pixelSize: Theme.captionSize
                                text: model.level
                            }
                        }
                        Label {
                            anchors.right: remove.visible ? remove.left : invite.left
                            anchors.rightMargin: Theme.spacing
                            width: 170
                            height: parent.height
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.NoWrap
                            color: Theme.goldLight
                            text: model.chips
                        }
                        Rectangle {
                            id: remove
                            visible: model.removable
                            anchors.right: invite.left
                            anchors.rightMargin: Theme.spacing / 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 60
                            height: 60
                            radius: 30
                            color: removeArea.pressed ? "#8f2b22" : "#b3392e"
                            border.color: Theme.ivoryShade
                            border.width: 2
                            Image {
                                anchors.centerIn: parent
                                source: Qt.resolvedUrl("../../Art/Icons/Close.svg")
                                sourceSize.height: 30
                            }
                            MouseArea {
                                id: removeArea
                                anchors.fill: parent
                                onClicked: { popup.pressedCell = index; popup.removePressed() }
                            }
                        }
                        Rectangle {
                            id: invite
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: 200
                            height: 60
                            radius: 30
                            opacity: model.invitable ? 1 : 0.55
                            color: !model.invitable ? "#5d6b63" : (inviteArea.pressed ? "#2f7d3a" : "#3f9e4a")
                            border.color: Theme.goldLight
                            border.width: 2
                            Label {
                                anchors.fill: parent
                                wrapMode: Text.NoWrap
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 16
                                font.pixelSize: Theme.captionSize
                                text: model.invited ? popup.invitedText : popup.inviteText
                            }
                            MouseArea {
                                id: inviteArea
                                anchors.fill: parent
                                enabled: model.invitable
                                onClicked: { popup.pressedCell = index; popup.invitePressed() }
                            }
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
    property string inviteText: ""
    property string invitedText: ""
}
