import QtQuick
import Widgets

// One weekly list: its title over the ranked rows; the player's own row stands out.
Item {
    property alias title: caption
    property alias rows: entries
    width: 392
    height: 430

    ListModel { id: entries }

    Label {
        id: caption
        width: parent.width
        height: 44
        color: Theme.goldLight
        font.pixelSize: Theme.captionSize
        text: ""
    }
    Rectangle {
        y: 50
        width: parent.width
        height: parent.height - 50
        radius: 20
        color: Theme.shadow
        clip: true
        ListView {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 4
            model: entries
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                width: ListView.view.width
                height: 56
                radius: 14
                color: model.own ? Theme.goldDark : (index % 2 === 0 ? Theme.panelTop : Theme.panelBottom)
                Rectangle {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56; height: 40
                    radius: 12
                    color: ["#e5b34c", "#c9d8cc", "#b67d42", "#2c5443", "#193429"][model.tier]
                    Label {
                        anchors.fill: parent
                        font.pixelSize: Theme.captionSize
                        color: model.tier < 3 ? Theme.textDark : Theme.textLight
                        wrapMode: Text.NoWrap
                        text: model.rank
                    }
                }
                Label {
                    x: 74
                    width: parent.width - 74 - 130
                    height: parent.height
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.captionSize
                    text: model.name
                }
                Label {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    width: 124
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.captionSize
                    color: Theme.goldLight
                    text: model.score
                }
            }
        }
    }
}
