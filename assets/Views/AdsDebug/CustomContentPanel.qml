import QtQuick
import Widgets

// The panel of one custom content slot: its loader's operations, the line items of the last load and the payload
// of the one chosen, with the address to track or open as its click.
DebugFrame {
    id: panel
    title: "Custom content"
    property Item slotNameLabel: slot
    property Item createButton: create
    property Item loadButton: load
    property Item disposeButton: dispose
    property Item slotsItemPanel: items
    property Item itemList: list
    property QtObject itemModel: rows
    property Item itemsBackButton: itemsBack
    property Item urlInputField: url
    property Item handleButton: handle
    property Item trackButton: track
    property Item lineItemJSONPanel: json
    property Item jsonBackButton: jsonBack
    property Item jsonLabel: jsonText
    property int pressedItem: -1
    signal itemPressed()
    visible: false

    function setItems(list) {
        rows.clear()
        for (var i = 0; i < list.length; ++i)
            rows.append(list[i])
    }

    ListModel { id: rows }

    Column {
        width: parent.width
        spacing: 10
        DebugText { id: slot; width: parent.width; color: Theme.goldLight }
        Flow {
            width: parent.width
            spacing: 10
            DebugButton { id: create; text: "Create" }
            DebugButton { id: load; text: "Load" }
            DebugButton { id: dispose; text: "Dispose" }
        }
    }
    Rectangle {
        id: items
        visible: false
        anchors.fill: parent
        radius: 12
        color: "#142a20"
        Column {
            anchors.fill: parent
            spacing: 10
            DebugButton { id: itemsBack; text: "<"; accent: true }
            Row {
                spacing: 10
                DebugField { id: url; hint: "Click address"; width: 420 }
                DebugButton { id: handle; text: "Handle" }
                DebugButton { id: track; text: "Track" }
            }
            ListView {
                id: list
                width: parent.width
                height: parent.height - 140
                clip: true
                spacing: 4
                model: rows
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    id: cell
                    required property int index
                    required property string label
                    width: ListView.view.width
                    height: 56
                    radius: 6
                    color: cellArea.pressed ? "#88e5b34c" : "#33ffffff"
                    DebugText { x: 14; anchors.verticalCenter: parent.verticalCenter; text: cell.label }
                    MouseArea {
                        id: cellArea
                        anchors.fill: parent
                        onClicked: { panel.pressedItem = cell.index; panel.itemPressed() }
                    }
                }
            }
        }
    }
    // The payload lies over the list, below the address row, which serves the item shown.
    Rectangle {
        id: json
        visible: false
        anchors.fill: parent
        anchors.topMargin: 124
        radius: 12
        color: "#142a20"
        DebugButton { id: jsonBack; text: "<"; accent: true }
        Flickable {
            anchors.top: jsonBack.bottom
            anchors.topMargin: 10
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            contentHeight: jsonText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            TextEdit {
                id: jsonText
                width: parent.width
                readOnly: true
                wrapMode: TextEdit.WrapAnywhere
                textFormat: TextEdit.PlainText
                color: Theme.textLight
                font.family: "monospace"
                font.pixelSize: 18
            }
        }
    }
}
