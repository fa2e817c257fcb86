import QtQuick
import Widgets

// Games played, games won and the win percentage, each in its own box.
Item {
    id: section
    property Item playedGamesText: played
    property Item gamesWonText: won
    property Item winPercentageText: percent
    property string playedCaption: ""
    property string wonCaption: ""
    property string percentCaption: ""

    Row {
        anchors.centerIn: parent
        spacing: 30
        Repeater {
            model: 3
            Rectangle {
                id: box
                required property int index
                width: 320
                height: 240
                radius: 28
                color: Theme.panelTop
                border.color: Theme.gold
                border.width: 3
                Label {
                    y: 30
                    width: parent.width
                    height: 50
                    color: Theme.textMuted
                    font.pixelSize: Theme.captionSize + 2
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 16
                    text: box.index === 0 ? section.playedCaption : box.index === 1 ? section.wonCaption
                                                                                   : section.percentCaption
                }
            }
        }
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30
        spacing: 30
        Label { id: played; width: 320; height: 90; color: Theme.goldLight; font.pixelSize: 64; text: "" }
        Label { id: won; width: 320; height: 90; color: Theme.goldLight; font.pixelSize: 64; text: "" }
        Label { id: percent; width: 320; height: 90; color: Theme.goldLight; font.pixelSize: 64; text: "" }
    }
}
