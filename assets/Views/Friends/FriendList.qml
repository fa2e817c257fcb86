import QtQuick
import Widgets

// The rows of friends: picture, name, chips, whether online or when last seen, and the join, collect and send
// buttons or the send-limit mark. Names are drawn plainly.
Item {
    id: friends
    property QtObject rowModel: rows
    property int pressedRow: -1
    property string joinText: ""
    property string collectText: ""
    property string sendText: ""
    property string limitText: ""
    signal joinPressed()
    signal collectPressed()
    signal sendPressed()
    signal detailPressed()

    function setRows(model, list) {
        model.clear()
        for (var i = 0; i < list.length; ++i)
            model.append(list[i])
    }
    function rowAt(model, index) { var r = model.get(index); return { name: r.name, join: r.join, collect: r.collect, collectUsable: r.collectUsable, send: r.send, sendUsable: r.sendUsable, limit: r.limit, online: r.online, lastSeen: r.lastSeen } }

    ListModel { id: rows }

    ListView {
        id: list
        anchors.fill: parent
        spacing: 4
        clip: true
        model: rows
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string chips
            required property string online
            required property string lastSeen
            required property string initial
            required property string picture
            required property bool join
            required property bool collect
            required property bool collectUsable
            required property string amount
            required property bool send
            required property bool sendUsable
            required property bool limit
            // The row's buttons, for tests
            property Item sendRowButton: null
            property Item collectRowButton: null
            width: list.width
            height: 92
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: background.pressed ? Theme.feltDark : row.index % 2 === 0 ? Theme.panelTop : Theme.panelBottom
            }
            MouseArea {
                id: background
                anchors.fill: parent
                onClicked: { friends.pressedRow = row.index; friends.detailPressed() }
            }
            PlayerFace {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 68
                height: 68
                picture: row.picture
                initial: row.initial
            }
            Column {
                x: 94
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 94 - buttons.width - 20
                Label {
                    width: parent.width
                    height: 34
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    font.pixelSize: Theme.captionSize + 2
                    text: row.name
                }
                Row {
                    spacing: 6
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.chips.length > 0
                        source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
                        sourceSize.height: 22
                    }
                    Label {
                        visible: row.chips.length > 0
                        height: 26
                        width: 110
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                        color: Theme.goldLight
                        font.pixelSize: Theme.captionSize - 2
                        text: row.chips
                    }
                    Label {
                        height: 26
                        width: 150
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.NoWrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        color: row.amount.length > 0 ? Theme.goldLight : row.online.length > 0 ? "#7fe08a" : Theme.textMuted
                        font.pixelSize: Theme.captionSize - 4
                        text: row.amount.length > 0 ? row.amount : row.online.length > 0 ? row.online : row.lastSeen
                    }
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: [
                        { kind: "join", shown: row.join, usable: true, label: friends.joinText, colour: "#3b7bd6" },
                        { kind: "collect", shown: row.collect, usable: row.collectUsable, label: friends.collectText, colour: "#3f9e4a" },
                        { kind: "send", shown: row.send, usable: row.sendUsable, label: friends.sendText, colour: "#c9892b" },
                        { kind: "limit", shown: row.limit, usable: false, label: friends.limitText, colour: "#5d6b63" }
                    ]
                    Rectangle {
                        id: button
                        required property var modelData
                        visible: button.modelData.shown
                        Component.onCompleted: {
                            if (button.modelData.kind === "send") row.sendRowButton = button
                            else if (button.modelData.kind === "collect") row.collectRowButton = button
                        }
                        width: 120
                        height: 60
                        radius: 30
                        opacity: button.modelData.usable ? 1 : 0.55
                        color: area.pressed ? Qt.darker(button.modelData.colour, 1.2) : button.modelData.colour
                        border.color: Theme.goldLight
                        border.width: 2
                        Label {
                            anchors.fill: parent
                            anchors.margins: 4
                            wrapMode: Text.NoWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            font.pixelSize: Theme.captionSize - 2
                            text: button.modelData.label
                        }
                        MouseArea {
                            id: area
                            anchors.fill: parent
                            enabled: button.modelData.usable
                            onClicked: {
                                friends.pressedRow = row.index
                                if (button.modelData.kind === "join") friends.joinPressed()
                                else if (button.modelData.kind === "collect") friends.collectPressed()
                                else if (button.modelData.kind === "send") friends.sendPressed()
                            }
                        }
                    }
                }
            }
        }
    }
}
