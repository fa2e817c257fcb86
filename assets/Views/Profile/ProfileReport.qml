pragma ComponentBehavior: Bound

import QtQuick
import Widgets
import "../Email"

// Reporting the shown player: the reasons to choose from on the left (several at once in the legal complaint form),
// the complaint, the e-mail area of the legal form and send on the right. `reasons` and `selectedReasons` are
// written by the view; a press on a reason raises `reasonPressed` with `pressedReason`.
Item {
    id: section
    property var reasons: []
    property var selectedReasons: []
    property int pressedReason: -1
    signal reasonPressed()
    property Item titleText: title
    property Item complaintField: complaint
    property Item complaintHint: complaintPlaceholder
    property Item emailArea: mailBox
    property Item emailField: mailBox.input
    property Item emailHint: mailBox.hint
    property Item dsaObjects: dsaNote
    property Item sendButton: send
    property Item reasonRepeater: reasonItems

    Label {
        id: title
        x: 24; y: 12; width: 500; height: 44
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        font.pixelSize: Theme.captionSize + 2
        text: ""
    }
    Flickable {
        x: 24; y: 60; width: 500; height: parent.height - 76
        contentHeight: list.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: list
            width: parent.width
            spacing: 8
            Repeater {
                id: reasonItems
                model: section.reasons
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string modelData
                    readonly property bool chosen: section.selectedReasons.indexOf(row.index) >= 0
                    // The first reason, for tests
                    property Item firstReasonRow: row.index === 0 ? row : null
                    width: list.width
                    height: 56
                    radius: 14
                    color: row.chosen ? Theme.panelTop : "#26000000"
                    border.color: row.chosen ? Theme.gold : "transparent"
                    border.width: 3
                    Rectangle {
                        x: 12; anchors.verticalCenter: parent.verticalCenter
                        width: 32; height: 32; radius: 8
                        color: row.chosen ? "#3d9a4a" : Theme.ivory
                        border.color: Theme.goldDark; border.width: 2
                        Image {
                            anchors.centerIn: parent
                            width: 28; height: 28
                            source: Qt.resolvedUrl("../../Art/Icons/Check.svg")
                            sourceSize.width: 28; sourceSize.height: 28
                            visible: row.chosen
                        }
                    }
                    Label {
                        x: 56; width: parent.width - 68; height: parent.height
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: Theme.captionSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        wrapMode: Text.NoWrap
                        text: row.modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { section.pressedReason = row.index; section.reasonPressed() }
                    }
                }
            }
        }
    }
    Rectangle {
        x: 544; y: 16; width: parent.width - 568; height: 150
        radius: 20
        color: Theme.ivory
        border.color: complaint.activeFocus ? Theme.gold : Theme.goldDark
        border.width: 3
        clip: true
        TextEdit {
            id: complaint
            anchors.fill: parent
            anchors.margins: Theme.spacing
            color: Theme.textDark
            font.family: Theme.fontFamily
            font.weight: Theme.fontWeight
            font.pixelSize: Theme.captionSize + 2
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
        }
        Label {
            id: complaintPlaceholder
            anchors.left: complaint.left
            anchors.right: complaint.right
            anchors.top: complaint.top
            height: 40
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            color: "#8a7a5c"
            font.pixelSize: Theme.captionSize + 2
            visible: complaint.text.length === 0
            text: ""
        }
    }
    EmailField {
        id: mailBox
        x: 544; y: 178; width: parent.width - 568; height: 72
        visible: false
    }
    Label {
        id: dsaNote
        x: 544; y: 254; width: parent.width - 568; height: 48
        color: Theme.textMuted
        font.pixelSize: Theme.captionSize - 4
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        visible: false
        text: ""
    }
    UiButton {
        id: send
        x: 544 + (parent.width - 568 - width) / 2
        y: parent.height - height - 8
        width: 300
        height: 80
        sprite: "Art/Buttons/Red.svg"
        pressedSprite: "Art/Buttons/RedPressed.svg"
        // Grey until a reason is chosen and the complaint written.
        disabledSprite: "Art/Buttons/Gray.svg"
    }
}
