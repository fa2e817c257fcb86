import QtQuick
import Widgets

// One ranked player: the rank in its frame, the picture (the initial until it has come), the name and the score
// with its icon. The player's own row is drawn in the second colour.
Item {
    id: row
    property int rank: 0
    property int tier: 4
    property string name: ""
    property string score: ""
    property int scoreIcon: 11
    property string picture: ""
    property string initial: ""
    property bool own: false
    property bool even: true

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: row.own ? Theme.goldDark : (row.even ? Theme.panelTop : Theme.panelBottom)
        border.color: row.own ? Theme.gold : "transparent"
        border.width: row.own ? 2 : 0
    }
    Rectangle {
        id: frame
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 58
        height: Math.min(40, row.height - 12)
        radius: 12
        color: ["#e5b34c", "#c9d8cc", "#b67d42", "#2c5443", "#193429"][row.tier]
        border.color: row.tier < 3 ? Theme.goldDark : Theme.gold
        border.width: 2
        Label {
            anchors.fill: parent
            font.pixelSize: Theme.captionSize - 2
            color: row.tier < 3 ? Theme.textDark : Theme.textLight
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            text: row.rank
        }
    }
    Rectangle {
        id: face
        x: frame.x + frame.width + 6
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(48, row.height - 10)
        height: width
        // A rounded square: the picture is cut to the rim's corners.
        radius: 10
        color: Theme.wood
        border.color: Theme.gold
        border.width: 2
        Label {
            anchors.fill: parent
            visible: !picture.ready
            font.pixelSize: Theme.captionSize
            text: row.initial
        }
        RoundPicture {
            id: picture
            anchors.fill: parent
            anchors.margins: 3
            radius: parent.radius - 3
            source: row.picture
        }
    }
    Label {
        x: face.x + face.width + 8
        width: scoreIconImage.x - x - 6
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        // A long name beside a wide score shrinks before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        font.pixelSize: Theme.captionSize - 2
        text: row.name
    }
    // The score after the icon of its list, 5 units apart, against the right edge.
    Label {
        id: scoreText
        anchors.right: parent.right
        anchors.rightMargin: 10
        width: Math.min(implicitWidth, 120)
        height: parent.height
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        font.pixelSize: Theme.captionSize - 2
        color: Theme.goldLight
        text: row.score
    }
    Image {
        id: scoreIconImage
        anchors.right: scoreText.left
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        sourceSize: Qt.size(60, 60)
        source: "image://sprites/icons/" + row.scoreIcon
    }
}
