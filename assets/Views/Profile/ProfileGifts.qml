import QtQuick
import Widgets
import "../Leaderboard"

// The gifts that can be bought for the shown player, by category: a tab for each and the cards of the open one.
// A card that cannot be chosen now is dimmed.
Item {
    id: section
    property Item drinkTab: drink
    property Item foodTab: food
    property Item smokingTab: smoking
    property Item funTab: fun
    property Item flirtTab: flirt
    property Item permanentTab: permanent
    property Item cards: grid
    property QtObject cardModel: rows
    property int pressedCard: -1
    signal cardPressed()

    function setCards(model, cards) {
        model.clear()
        for (var i = 0; i < cards.length; ++i)
            model.append(cards[i])
    }
    function setSelectable(model, index, selectable) { model.setProperty(index, "selectable", selectable) }

    function cardAt(model, index) { return { selectable: model.get(index).selectable } }

    ListModel { id: rows }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 8
        SectionToggle { id: drink; width: 172; height: 64; textSize: Theme.captionSize }
        SectionToggle { id: food; width: 172; height: 64; textSize: Theme.captionSize }
        SectionToggle { id: smoking; width: 172; height: 64; textSize: Theme.captionSize }
        SectionToggle { id: fun; width: 172; height: 64; textSize: Theme.captionSize }
        SectionToggle { id: flirt; width: 172; height: 64; textSize: Theme.captionSize }
        SectionToggle { id: permanent; width: 172; height: 64; textSize: Theme.captionSize }
    }
    GridView {
        id: grid
        x: 20
        y: 88
        width: parent.width - 40
        height: parent.height - 96
        cellWidth: 180
        cellHeight: 150
        clip: true
        model: rows
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: card
            required property int index
            required property string title
            required property string price
            required property string picture
            required property bool selectable
            // The first card, for tests
            property Item firstGiftCard: card.index === 0 ? card : null
            width: 170
            height: 140
            opacity: card.selectable ? 1 : 0.45
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: area.pressed && card.selectable ? Theme.panelBottom : Theme.panelTop
                border.color: Theme.gold
                border.width: 3
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                source: card.picture.length > 0 ? Qt.resolvedUrl("../../" + card.picture) : ""
                sourceSize.height: 64
            }
            Label {
                y: 74
                width: parent.width
                height: 30
                font.pixelSize: Theme.captionSize - 4
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                text: card.title
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 104
                spacing: 6
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
                    sourceSize.height: 24
                }
                Label { height: 30; color: Theme.goldLight; font.pixelSize: Theme.captionSize - 4; text: card.price }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                enabled: card.selectable
                onClicked: { section.pressedCard = card.index; section.cardPressed() }
            }
        }
    }
}
