import QtQuick
import Widgets

// The user's own level: the star with the level, the bar towards the next level with its two end stars, the next
// level's chip prize, and the VIP grade's level-up bonus. At the top level a congratulation stands instead.
Item {
    id: section
    property Item bodyText: body
    property Item starLevelValueText: starLevel
    property Item experienceValueText: experience
    property Item currentLevelValueText: currentLevel
    property Item nextLevelValueText: nextLevel
    property Item chipPrizeValueText: chipPrize
    property Item chipPrizeCaptionText: prizeCaption
    property Item congratulationsText: congratulations
    property Item starLevelRect: bigStar
    property Item footerParent: footer
    property Item chipPrize: prize
    property Item percentageText: percentage
    property Item gradeText: grade
    property Item starStart: startStar
    property Item starEnd: endStar
    property Item levelBigStarInner: bigStarInner
    property Item nextLevelBigPrize: prizeBadge
    property Item nextLevelBigPrizeLight: prizeLight
    property real fill: 0
    property real prizeOpacity: 0

    Item {
        id: bigStar
        x: 40
        y: 40
        width: 180
        height: 180
        // Drawn at twice the box and shown at 0.45 of that; it swells to 0.65 and turns once as it lands.
        Image {
            id: bigStarInner
            anchors.centerIn: parent
            width: 400
            height: 400
            scale: 0.45
            source: Qt.resolvedUrl("../../Art/Hud/Star.svg")
            sourceSize.width: 400
        }
        Label {
            id: starLevel
            anchors.centerIn: parent
            width: 120
            height: 70
            color: Theme.textDark
            font.pixelSize: 48
            text: ""
        }
    }
    Label {
        id: body
        x: 250
        y: 30
        width: parent.width - 290
        height: 80
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.Fit
        minimumPixelSize: 18
        text: ""
    }
    Label {
        id: congratulations
        x: 250
        y: 120
        width: parent.width - 290
        height: 80
        color: Theme.goldLight
        visible: false
        text: ""
    }
    Item {
        id: footer
        x: 250
        y: 96
        width: parent.width - 290
        height: 120
        Rectangle {
            id: bar
            y: 30
            x: 40
            width: parent.width - 80
            height: 40
            radius: 20
            color: Theme.panelBottom
            border.color: Theme.gold
            border.width: 3
            Rectangle {
                x: 4
                y: 4
                height: parent.height - 8
                width: Math.max(0, (parent.width - 8) * section.fill)
                radius: 16
                color: Theme.gold
            }
        }
        Image {
            id: startStar
            x: 16
            y: 26
            width: 48
            height: 48
            source: Qt.resolvedUrl("../../Art/Hud/Star.svg")
            sourceSize.width: 48
        }
        Image {
            id: endStar
            x: parent.width - 64
            y: 26
            width: 48
            height: 48
            source: Qt.resolvedUrl("../../Art/Hud/Star.svg")
            sourceSize.width: 48
        }
        Label { id: currentLevel; x: 0; y: 78; width: 80; height: 40; text: "" }
        Label { id: nextLevel; x: parent.width - 80; y: 78; width: 80; height: 40; text: "" }
        Label {
            id: experience
            x: 80
            y: 78
            width: parent.width - 160
            height: 40
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            text: ""
        }
    }
    Item {
        id: prize
        x: parent.width - 440
        y: parent.height - 100
        width: 420
        height: 90
        Item {
            id: prizeBadge
            width: 90
            height: 90
            opacity: section.prizeOpacity
            Rectangle {
                id: prizeLight
                anchors.centerIn: parent
                width: 86
                height: 86
                radius: 20
                color: "transparent"
                border.color: Theme.goldLight
                border.width: 4
            }
            Image {
                anchors.centerIn: parent
                source: Qt.resolvedUrl("../../Art/Hud/Chip.svg")
                sourceSize.height: 64
            }
        }
        // What the amount is: the chips that reaching the next level pays.
        Label {
            id: prizeCaption
            x: 106
            width: 314
            height: 34
            horizontalAlignment: Text.AlignLeft
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            text: ""
        }
        Label {
            id: chipPrize
            x: 106
            y: 32
            width: 300
            height: 58
            horizontalAlignment: Text.AlignLeft
            color: Theme.goldLight
            font.pixelSize: 40
            text: ""
        }
    }
    Row {
        x: 40
        y: parent.height - 70
        spacing: 16
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: Qt.resolvedUrl("../../Art/Hud/VipShield.svg")
            sourceSize.height: 56
        }
        Label {
            id: grade
            width: 340
            height: 56
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            text: ""
        }
        Label {
            id: percentage
            width: 120
            height: 56
            color: Theme.goldLight
            text: ""
        }
    }
}
