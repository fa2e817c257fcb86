import QtQuick
import Widgets

// A drop-down of the ads debug menu: the current option, and below it, while open, every option to choose from.
Item {
    id: choice
    property string text: ""
    property var options: []
    property int currentIndex: -1
    property bool open: false
    signal chosen()
    implicitWidth: 420
    implicitHeight: 52
    z: open ? 100 : 0
    Text {
        id: caption
        anchors.verticalCenter: current.verticalCenter
        width: choice.text.length > 0 ? 170 : 0
        text: choice.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: 22
    }
    Rectangle {
        id: current
        anchors.left: caption.right
        anchors.right: parent.right
        height: parent.height
        radius: 8
        color: "#2b3d35"
        border.color: Theme.gold
        border.width: 2
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            text: choice.currentIndex >= 0 && choice.currentIndex < choice.options.length
                  ? choice.options[choice.currentIndex] : "-"
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 22
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: choice.open ? "\u25b2" : "\u25bc"
            color: Theme.gold
            font.pixelSize: 18
        }
        MouseArea { anchors.fill: parent; onClicked: choice.open = !choice.open }
    }
    Rectangle {
        visible: choice.open
        anchors.top: current.bottom
        anchors.topMargin: 4
        anchors.left: current.left
        anchors.right: current.right
        height: column.height + 8
        radius: 8
        color: "#1d2b25"
        border.color: Theme.gold
        border.width: 2
        Column {
            id: column
            x: 4
            y: 4
            width: parent.width - 8
            Repeater {
                model: choice.options
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var modelData
                    width: parent ? parent.width : 0
                    height: 44
                    radius: 6
                    color: row.index === choice.currentIndex ? "#553f9a3c" : rowArea.pressed ? "#33ffffff" : "transparent"
                    Text {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(row.modelData)
                        textFormat: Text.PlainText
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: 22
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        onClicked: { choice.currentIndex = row.index; choice.open = false; choice.chosen() }
                    }
                }
            }
        }
    }
}
