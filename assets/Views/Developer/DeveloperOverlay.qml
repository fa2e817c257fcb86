import QtQuick
import Widgets

// The developer overlay: a corner button that opens the tester panel, with the option panels' buttons, a box for
// game-server messages to inject and the feedback box; the build's environment and version for the first seconds.
Item {
    id: overlay
    property Item openButton: open
    property Item panel: testerPanel
    property Item closeButton: close
    property Item buildInfo: info
    property Item entries: list
    property QtObject entryModel: rows
    property Item messageField: message
    property Item injectButton: inject
    property Item scriptButton: script
    property Item feedbackBox: feedback
    property Item feedbackField: feedbackText
    property Item sendFeedbackButton: sendFeedback
    property int pressedEntry: -1
    signal entryPressed()
    signal openPressed()
    signal closePressed()
    signal injectPressed()
    signal scriptPressed()
    signal sendFeedbackPressed()
    width: 1334
    height: 750

    function setEntries(model, list) {
        model.clear()
        for (var i = 0; i < list.length; ++i)
            model.append(list[i])
    }

    ListModel { id: rows }

    Rectangle {
        id: open
        x: 8
        y: parent.height - height - 8
        width: 72
        height: 40
        radius: 10
        color: "#cc1d2b24"
        border.color: Theme.gold
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: "DEV"
            color: Theme.goldLight
            font.family: Theme.fontFamily
            font.weight: Theme.fontWeight
            font.pixelSize: 20
        }
        MouseArea { anchors.fill: parent; onClicked: overlay.openPressed() }
    }
    Column {
        id: info
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 8
        spacing: 2
        property string environment: ""
        property string version: ""
        Text { text: info.environment; color: "white"; font.bold: true; font.pixelSize: 20 }
        Text { text: info.version; color: "white"; font.bold: true; font.pixelSize: 20 }
    }
    Rectangle {
        id: testerPanel
        visible: false
        x: 40
        y: 40
        width: 620
        height: parent.height - 80
        color: "#bf000000"
        radius: 12
        MouseArea { anchors.fill: parent }
        Text {
            x: 16
            y: 8
            text: "Tester"
            color: "white"
            font.bold: true
            font.pixelSize: 24
        }
        Rectangle {
            id: close
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 6
            width: 44
            height: 36
            radius: 8
            color: "#55ffffff"
            Text { anchors.centerIn: parent; text: "x"; color: "white"; font.bold: true; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: overlay.closePressed() }
        }
        ListView {
            id: list
            visible: !feedback.visible
            x: 12
            y: 50
            width: parent.width - 24
            height: parent.height - 250
            clip: true
            spacing: 4
            model: rows
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                id: entry
                required property int index
                required property string label
                required property bool header
                width: list.width
                height: entry.header ? 36 : 44
                radius: 6
                color: entry.header ? "transparent" : area.pressed ? "#88e5b34c" : "#44ffffff"
                Text {
                    x: entry.header ? 2 : 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.label
                    color: entry.header ? Theme.goldLight : "white"
                    font.bold: entry.header
                    font.pixelSize: entry.header ? 22 : 20
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: !entry.header
                    onClicked: { overlay.pressedEntry = entry.index; overlay.entryPressed() }
                }
            }
        }
        Column {
            visible: !feedback.visible
            x: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width - 24
            spacing: 8
            Rectangle {
                width: parent.width
                height: 120
                radius: 6
                color: "#ddffffff"
                clip: true
                TextEdit {
                    id: message
                    anchors.fill: parent
                    anchors.margins: 8
                    font.pixelSize: 18
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                }
            }
            Row {
                spacing: 8
                Rectangle {
                    id: inject
                    width: 290
                    height: 44
                    radius: 6
                    color: "#446fa8dc"
                    Text { anchors.centerIn: parent; text: "Inject one message"; color: "white"; font.pixelSize: 20 }
            MouseArea { anchors.fill: parent; onClicked: overlay.injectPressed() }
                }
                Rectangle {
                    id: script
                    width: 290
                    height: 44
                    radius: 6
                    color: "#446fa8dc"
                    Text { anchors.centerIn: parent; text: "Run message script"; color: "white"; font.pixelSize: 20 }
            MouseArea { anchors.fill: parent; onClicked: overlay.scriptPressed() }
                }
            }
        }
        Column {
            id: feedback
            visible: false
            x: 12
            y: 50
            width: parent.width - 24
            spacing: 10
            Rectangle {
                width: parent.width
                height: 150
                radius: 6
                color: "#ddffffff"
                clip: true
                TextEdit {
                    id: feedbackText
                    anchors.fill: parent
                    anchors.margins: 8
                    font.pixelSize: 18
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    text: "Write here your feedbacks"
                }
            }
            Rectangle {
                id: sendFeedback
                width: parent.width
                height: 48
                radius: 6
                color: "#443f9e4a"
                Text { anchors.centerIn: parent; text: "Send Feedback"; color: "white"; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: overlay.sendFeedbackPressed() }
            }
        }
    }
}
