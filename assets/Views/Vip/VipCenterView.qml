import QtQuick
import Quadrel.Platform
import Widgets
import "../Lobby"

// The VIP center: the grades on a row of cards that turns under the finger, the player's progress along them, and
// the advantages of the grade in the middle.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item closeButton: close
    property Item faqButton: faq
    property Item titleText: title
    property Item cardScroller: scroller
    property int cardCount: 7
    property Item card0: c0
    property Item card1: c1
    property Item card2: c2
    property Item card3: c3
    property Item card4: c4
    property Item card5: c5
    property Item card6: c6
    property Item progressBar: bar
    property Item separator0: s0
    property Item separator1: s1
    property Item separator2: s2
    property Item separator3: s3
    property Item separator4: s4
    property Item separator5: s5
    property Item separator6: s6
    property Item advantageTitleText: advantageTitle
    property Item activeHolder: activeMark
    property Item activeHolderText: activeLabel
    property Item advantage0: a0.value
    property Item advantage1: a1.value
    property Item advantage2: a2.value
    property Item advantage3: a3.value
    property Item advantage4: a4.value
    property Item advantage5: a5.value
    property Item advantageCaption0: a0.caption
    property Item advantageCaption1: a1.caption
    property Item advantageCaption2: a2.caption
    property Item advantageCaption3: a3.caption
    property Item advantageCaption4: a4.caption
    property Item advantageCaption5: a5.caption
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: "#1b1430" }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#55301f5c" }
            GradientStop { position: 1.0; color: "#00000000" }
        }
    }
    MouseArea { anchors.fill: parent }

    UiButton {
        id: close
        x: 24; y: 16
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Lobby/ArrowLeft.svg"
    }
    Label {
        id: title
        x: 124; y: 24
        width: 500; height: 68
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        font.pixelSize: Theme.headingSize
        wrapMode: Text.NoWrap
        text: ""
    }
    UiButton {
        id: faq
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 18
        width: 220; height: 80
        textSize: Theme.captionSize + 2
        sprite: "Art/Buttons/Gray.svg"
        pressedSprite: "Art/Buttons/GrayPressed.svg"
    }

    FittedStage {
        id: stage
        topInset: 104
        height: 640

        // The cards run from edge to edge of the screen, also where a short screen shrinks the stage, so that no card
        // is cut off in the middle of the felt.
        Flickable {
            id: scroller
            readonly property real spread: stage.parent ? Math.max(stage.width, stage.parent.width / stage.scale)
                                                        : stage.width
            x: (stage.width - spread) / 2; y: 0
            width: spread
            height: 316
            interactive: false
            clip: true
            contentWidth: cards.width
            contentHeight: height
            Row {
                id: cards
                y: 8
                spacing: 24
                leftPadding: (scroller.width - c0.width) / 2
                rightPadding: (scroller.width - c0.width) / 2
                VipGradeCard { id: c0 }
                VipGradeCard { id: c1 }
                VipGradeCard { id: c2 }
                VipGradeCard { id: c3 }
                VipGradeCard { id: c4 }
                VipGradeCard { id: c5 }
                VipGradeCard { id: c6 }
            }
        }

        // The progress along the grades, with a mark at the middle of each grade's section.
        Item {
            x: 120; y: 332
            width: 1094; height: 36
            Rectangle {
                id: bar
                property real fill: 0
                anchors.fill: parent
                radius: height / 2
                color: "#66000000"
                border.color: "#88f8dc85"
                border.width: 2
                Rectangle {
                    x: 4; y: 4
                    height: parent.height - 8
                    width: Math.max(height, (parent.width - 8) * bar.fill)
                    visible: bar.fill > 0
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Theme.goldLight }
                        GradientStop { position: 1.0; color: Theme.gold }
                    }
                }
            }
            VipSeparator { id: s0; x: parent.width * 1 / 14 - width / 2 }
            VipSeparator { id: s1; x: parent.width * 3 / 14 - width / 2 }
            VipSeparator { id: s2; x: parent.width * 5 / 14 - width / 2 }
            VipSeparator { id: s3; x: parent.width * 7 / 14 - width / 2 }
            VipSeparator { id: s4; x: parent.width * 9 / 14 - width / 2 }
            VipSeparator { id: s5; x: parent.width * 11 / 14 - width / 2 }
            VipSeparator { id: s6; x: parent.width * 13 / 14 - width / 2 }
        }

        PopupFrame {
            x: 120; y: 388
            width: 1094; height: 244
            Label {
                id: advantageTitle
                x: 0; y: -8
                width: parent.width - 200
                height: 44
                horizontalAlignment: Text.AlignLeft
                color: Theme.goldLight
                font.pixelSize: Theme.bodySize
                wrapMode: Text.NoWrap
                text: ""
            }
            Pill {
                id: activeMark
                visible: false
                anchors.right: parent.right
                y: -6
                width: 180; height: 40
                color: "#3f9a3c"
                borderColor: Theme.goldLight
                borderWidth: 2
                Label {
                    id: activeLabel
                    anchors.fill: parent
                    anchors.margins: 4
                    font.pixelSize: Theme.captionSize - 4
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    wrapMode: Text.NoWrap
                    text: ""
                }
            }
            Grid {
                y: 42
                columns: 2
                columnSpacing: 40
                rowSpacing: 2
                VipAdvantageRow { id: a0; height: 40 }
                VipAdvantageRow { id: a1; height: 40 }
                VipAdvantageRow { id: a2; height: 40 }
                VipAdvantageRow { id: a3; height: 40 }
                VipAdvantageRow { id: a4; height: 40 }
                VipAdvantageRow { id: a5; height: 40 }
            }
        }
    }
}
