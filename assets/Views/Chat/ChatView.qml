import QtQuick
import Widgets

// The table chat: a panel against the right edge with the chat and spectators tabs, the table's lines, a line to type
// in and, behind the phrase button beside it, the ready-made phrases in the lines' place; the spectators tab lists
// who watches. Every name and line is drawn as plain text. The panel keeps to the top right corner, clear of the
// pile, the player's rack with its buttons and his own discard stack.
Item {
    id: root
    property bool fillsCanvas: true
    property Item panel: sheet
    property Item chatArea: upper
    property Item messageList: messages
    property Item spectatorList: spectators
    property QtObject messageModel: messageLines
    // The row whose report button was pressed last, read on `reportPressed`.
    property int reportedRow: -1
    signal reportPressed()
    property QtObject spectatorModel: spectatorLines
    property Item inputField: input
    property Item inputPlaceholder: placeholder
    property Item inputArea: typing
    property Item phraseContainer: phrases
    property Item phraseToggle: phraseButton
    property Item sendButton: send
    property Item closeButton: close
    property Item chatTab: chatTabButton
    property Item spectatorsTab: spectatorsTabButton
    property Item noSpectatorsText: noSpectators
    property Item noMessagesText: noMessages
    property Item phrase0: p0
    property Item phrase1: p1
    property Item phrase2: p2
    property Item phrase3: p3
    property Item phrase4: p4
    property Item phrase5: p5
    width: 1334
    height: 750

    // The face of each part of the panel, open at the right edge.
    component ChatSheet: Rectangle {
        anchors.fill: parent
        anchors.rightMargin: -Theme.panelRadius
        radius: Theme.panelRadius
        border.color: Theme.gold
        border.width: Theme.panelBorder
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelTop }
            GradientStop { position: 1.0; color: Theme.panelBottom }
        }
    }

    ListModel { id: messageLines }
    ListModel { id: spectatorLines }
    // The C++ side fills the lists through these; a cell holds plain values only.
    function appendTo(list, cell) { list.append(cell) }
    function clearList(list) { list.clear() }
    // A short smooth scroll to the newest line.
    function scrollMessagesToEnd() {
        toEnd.stop()
        const from = messages.contentY
        messages.positionViewAtEnd()
        const to = messages.contentY
        if (Math.abs(to - from) < 1)
            return
        messages.contentY = from
        toEnd.from = from
        toEnd.to = to
        toEnd.start()
    }
    NumberAnimation { id: toEnd; target: messages; property: "contentY"; duration: 200; easing.type: Easing.OutQuad }

    Item {
        id: sheet
        x: parent.width - width
        y: 0
        // Narrow enough to end right of the pile's indicator, and low enough to end above the player's own discard
        // stack, at every screen shape: at 20:9 a canvas unit is the largest on the table's scale and the canvas the
        // least tall, and there the phrases' two rows just fit between the tabs and the field.
        width: 424
        height: parent.height / 2 - 16

        Item {
            id: upper
            anchors.fill: parent
            ChatSheet {}
            // Swallows presses, so that none reaches the table under the panel.
            MouseArea { anchors.fill: parent }

            Row {
                id: tabs
                x: 20
                y: 8
                spacing: 10
                ChatTab { id: chatTabButton; selected: true }
                ChatTab { id: spectatorsTabButton }
            }
            UiButton {
                id: close
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: tabs.verticalCenter
                width: 64
                height: 64
                implicitWidth: 64
                sprite: "Art/Buttons/Red.svg"
                pressedSprite: "Art/Buttons/RedPressed.svg"
                icon: "Art/Icons/Close.svg"
            }

            ListView {
                id: messages
                x: 20
                y: tabs.y + tabs.height + 6
                width: parent.width - 40
                height: typing.y - y - 6
                clip: true
                spacing: 8
                model: messageLines
                // The latest line stays in sight when the panel opens or the screen is short.
                onHeightChanged: positionViewAtEnd()
                onVisibleChanged: if (visible) positionViewAtEnd()
                // A line of another player carries a report button at its right; the player's own lines and the
                // table's do not.
                delegate: Item {
                    id: line
                    required property int index
                    required property var model
                    property Item reportButton: report
                    property Item lineText: content
                    width: messages.width
                    height: Math.max(texts.height, report.visible ? report.height : 0)
                    Column {
                        id: texts
                        width: parent.width - (report.visible ? report.width + Theme.spacing / 2 : 0)
                        Text {
                            width: parent.width
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: line.model.colour
                            font.family: Theme.fontFamily
                            font.weight: Theme.fontWeight
                            font.pixelSize: Theme.captionSize - 4
                            text: line.model.mark.length > 0 ? line.model.name + " (" + line.model.mark + ")"
                                                             : line.model.name
                        }
                        Text {
                            id: content
                            width: parent.width
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 6
                            elide: Text.ElideRight
                            color: line.model.system ? Theme.textMuted : Theme.textLight
                            font.family: Theme.fontFamily
                            font.weight: Theme.fontWeight
                            font.pixelSize: Theme.captionSize
                            text: line.model.line
                        }
                    }
                    Rectangle {
                        id: report
                        anchors.right: parent.right
                        anchors.verticalCenter: texts.verticalCenter
                        visible: line.model.report
                        width: 64; height: 64
                        radius: 32
                        color: reportArea.pressed ? Qt.darker(Theme.badge, 1.25) : Theme.badge
                        border.color: Theme.ivory
                        border.width: 2
                        Image {
                            anchors.centerIn: parent
                            width: 40; height: 40
                            sourceSize: Qt.size(40, 40)
                            source: Qt.resolvedUrl("../../Art/Icons/Report.svg")
                        }
                        MouseArea {
                            id: reportArea
                            anchors.fill: parent
                            onClicked: { root.reportedRow = line.index; root.reportPressed() }
                        }
                    }
                }
            }

            ListView {
                id: spectators
                visible: false
                x: 20
                y: messages.y
                width: messages.width
                height: parent.height - y - 8
                clip: true
                spacing: 8
                model: spectatorLines
                delegate: Rectangle {
                    width: spectators.width
                    height: 64
                    radius: 18
                    color: "#30000000"
                    // The spectator's picture, the initial until it has loaded (or when there is none).
                    Rectangle {
                        id: avatar
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 50; height: 50; radius: 25
                        color: Theme.ivory
                        border.color: Theme.ivoryShade
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            visible: !face.ready
                            textFormat: Text.PlainText
                            color: Theme.textDark
                            font.family: Theme.fontFamily
                            font.weight: Theme.fontWeight
                            font.pixelSize: 24
                            text: model.initial
                        }
                        RoundPicture {
                            id: face
                            anchors.fill: parent
                            anchors.margins: 3
                            source: model.picture
                        }
                    }
                    Text {
                        x: avatar.x + avatar.width + 12
                        width: parent.width * 0.5 - x
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.weight: Theme.fontWeight
                        font.pixelSize: Theme.captionSize
                        text: model.name
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        color: Theme.goldLight
                        font.family: Theme.fontFamily
                        font.weight: Theme.fontWeight
                        font.pixelSize: Theme.captionSize - 2
                        text: model.chips + "   " + model.level
                    }
                }
            }
            Label {
                id: noMessages
                visible: false
                anchors.centerIn: messages
                width: messages.width
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
                text: ""
            }
            Label {
                id: noSpectators
                visible: false
                anchors.centerIn: spectators
                width: spectators.width
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize
                text: ""
            }

            // The ready-made phrases, in the place of the lines while the phrase button is on.
            Item {
                id: phrases
                visible: false
                x: messages.x
                y: messages.y
                width: messages.width
                height: messages.height
                Flow {
                    id: phraseFlow
                    width: parent.width
                    y: Math.max(0, (parent.height - height) / 2)
                    // Three to a row, two rows, of the touch height where the canvas leaves room for it.
                    readonly property real cellWidth: (width - 2 * spacing) / 3
                    readonly property real cellHeight: Math.min(64, (phrases.height - spacing) / 2)
                    spacing: 6
                    ChatPhrase { id: p0; width: phraseFlow.cellWidth; height: phraseFlow.cellHeight }
                    ChatPhrase { id: p1; width: phraseFlow.cellWidth; height: phraseFlow.cellHeight }
                    ChatPhrase { id: p2; width: phraseFlow.cellWidth; height: phraseFlow.cellHeight }
                    ChatPhrase { id: p3; width: phraseFlow.cellWidth; height: phraseFlow.cellHeight }
                    ChatPhrase { id: p4; width: phraseFlow.cellWidth; height: phraseFlow.cellHeight }
                    ChatPhrase { id: p5; width: phraseFlow.cellWidth; height: phraseFlow.cellHeight }
                }
            }

            Item {
                id: typing
                // How far the field has slid to the right, out of the way of the spectators tab.
                property real shift: 0
                x: 20 + shift
                width: parent.width - 40
                height: 64
                y: parent.height - height - 8
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: phraseButton.left
                    anchors.rightMargin: 8
                    height: parent.height
                    radius: height / 2
                    color: Theme.ivory
                    TextInput {
                        id: input
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spacing
                        anchors.rightMargin: Theme.spacing
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        color: Theme.textDark
                        font.family: Theme.fontFamily
                        font.weight: Theme.fontWeight
                        font.pixelSize: Theme.captionSize
                        maximumLength: 120
                    }
                    Label {
                        id: placeholder
                        anchors.fill: input
                        horizontalAlignment: Text.AlignLeft
                        visible: input.text.length === 0 && !input.activeFocus
                        color: "#998a7a5a"
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        font.pixelSize: Theme.captionSize
                        text: ""
                    }
                }
                // Shows the ready-made phrases in the lines' place, and the lines again; gold-rimmed while they show.
                UiButton {
                    id: phraseButton
                    property bool selected: false
                    anchors.right: send.left
                    anchors.rightMargin: 8
                    width: 72
                    height: parent.height
                    implicitWidth: 72
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                    icon: "Art/Icons/Phrases.svg"
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -4
                        radius: height / 2
                        color: "transparent"
                        border.color: Theme.goldLight
                        border.width: 4
                        visible: phraseButton.selected
                    }
                }
                UiButton {
                    id: send
                    anchors.right: parent.right
                    width: 88
                    height: parent.height
                    implicitWidth: 88
                    icon: "Art/Icons/Check.svg"
                }
            }
        }
    }
}
