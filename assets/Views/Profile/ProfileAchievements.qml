import QtQuick
import Widgets
import "../Leaderboard"

// The achievements by grade: three tabs and the cards of the open grade. A card shows its picture, name, count and
// reward; a press turns it over to its description.
Item {
    id: section
    property Item bronzeTab: bronze
    property Item silverTab: silver
    property Item goldTab: gold
    property Item cards: list
    property QtObject cardModel: rows
    property string emptyText: ""

    function setCards(model, cards) {
        model.clear()
        for (var i = 0; i < cards.length; ++i)
            model.append(cards[i])
        list.positionViewAtBeginning()
    }

    function cardAt(model, index) { return { status: model.get(index).status } }

    ListModel { id: rows }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        spacing: 12
        SectionToggle { id: bronze; width: 300; height: 68; textSize: Theme.captionSize + 2 }
        SectionToggle { id: silver; width: 300; height: 68; textSize: Theme.captionSize + 2 }
        SectionToggle { id: gold; width: 300; height: 68; textSize: Theme.captionSize + 2 }
    }
    ListView {
        id: list
        x: 16
        y: 96
        width: parent.width - 32
        height: parent.height - 108
        orientation: ListView.Horizontal
        spacing: 16
        clip: true
        model: rows
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: card
            required property int index
            required property string title
            required property string description
            required property string status
            required property string reward
            required property string picture
            required property bool done
            required property bool started
            property bool front: true
            width: 230
            height: list.height
            transform: Scale { origin.x: card.width / 2; xScale: flip.running ? flip.scaleX : 1 }
            QtObject { id: flip; property bool running: false; property real scaleX: 1 }
            Rectangle {
                anchors.fill: parent
                radius: 24
                color: card.done ? Theme.panelTop : Theme.panelBottom
                border.color: card.done ? Theme.gold : card.started ? Theme.goldDark : Theme.wood
                border.width: 4
            }
            Column {
                visible: card.front
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                spacing: 2
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: card.picture.length > 0 ? Qt.resolvedUrl("../../" + card.picture) : ""
                    sourceSize.height: 72
                    opacity: card.done || card.started ? 1 : 0.6
                }
                Label {
                    width: 210
                    height: 50
                    font.pixelSize: Theme.captionSize
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 14
                    text: card.title
                }
                Label { width: 210; height: 30; color: Theme.textMuted; font.pixelSize: Theme.captionSize; text: card.status }
                Label {
                    width: 210
                    height: 30
                    visible: !card.done
                    color: Theme.goldLight
                    font.pixelSize: Theme.captionSize
                    text: card.reward
                }
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: card.done
                    source: Qt.resolvedUrl("../../Art/Icons/Check.svg")
                    sourceSize.height: 30
                }
            }
            Label {
                visible: !card.front
                anchors.fill: parent
                anchors.margins: 16
                font.pixelSize: Theme.captionSize
                fontSizeMode: Text.Fit
                minimumPixelSize: 14
                text: card.description
            }
            MouseArea {
                anchors.fill: parent
                onClicked: card.front = !card.front
            }
        }
    }
    Label {
        anchors.centerIn: list
        width: list.width - 80
        visible: rows.count === 0
        color: Theme.textMuted
        text: section.emptyText
    }
}
