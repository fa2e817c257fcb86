import QtQuick
import Widgets
import "../Lobby"

// The reward center under the top bar: the way back and the title, the sticky reward on its own at the left, the
// ladder's steps in a row that scrolls, and the time to the ladder's restart along the foot.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item closeButton: header.backButton
    property Item titleText: header.titleLabel
    property Item stickyCard: sticky
    property Item cardScroller: row
    property Item footerText: footer
    property Item stageTimer: timer
    property Item stageTimerText: timerLabel
    property int cardCount: 10
    property Item card0: c0
    property Item card1: c1
    property Item card2: c2
    property Item card3: c3
    property Item card4: c4
    property Item card5: c5
    property Item card6: c6
    property Item card7: c7
    property Item card8: c8
    property Item card9: c9
    width: 1334
    height: 750

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1d2f4a" }
            GradientStop { position: 1.0; color: "#0e1726" }
        }
    }
    MouseArea { anchors.fill: parent }

    // The top bar stands over the top of the screen: the way back and the title lie right under it.
    BackHeader { id: header; y: 104 }
    FittedStage {
        topInset: header.y + header.height
        height: 500

        // The sticky card, then the ladder's row, which shows whole cards only and scrolls under the finger.
        RewardCenterCard {
            id: sticky
            x: (1334 - (sticky.width + 44 + row.width)) / 2
            y: 0
        }
        Rectangle {
            x: sticky.x + sticky.width + 20
            y: sticky.y + 20
            width: 4; height: sticky.height - 40
            radius: 2
            color: "#447a8dbb"
        }
        Flickable {
            id: row
            property int cardsShown: 0
            // The room after the last card; the view sets it.
            property int rightInset: 50
            x: sticky.x + sticky.width + 44
            y: sticky.y
            // Three whole cards and the arrow after the third, which says that more follow.
            width: 3 * 280
            height: sticky.height
            contentWidth: Math.max(width, cardsShown * 280 - 40 + rightInset)
            contentHeight: height
            interactive: false
            clip: true
            RewardCenterCard { id: c0 }
            RewardCenterCard { id: c1 }
            RewardCenterCard { id: c2 }
            RewardCenterCard { id: c3 }
            RewardCenterCard { id: c4 }
            RewardCenterCard { id: c5 }
            RewardCenterCard { id: c6 }
            RewardCenterCard { id: c7 }
            RewardCenterCard { id: c8 }
            RewardCenterCard { id: c9 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 430
            spacing: Theme.spacing
            Label {
                id: footer
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textMuted
                font.pixelSize: Theme.captionSize + 2
                wrapMode: Text.NoWrap
                text: ""
            }
            Rectangle {
                id: timer
                anchors.verticalCenter: parent.verticalCenter
                width: timerLabel.implicitWidth + 2 * Theme.spacing
                height: 56
                radius: 18
                color: "#66000000"
                border.color: Theme.gold
                border.width: 2
                Label {
                    id: timerLabel
                    anchors.centerIn: parent
                    color: Theme.goldLight
                    font.pixelSize: Theme.bodySize - 2
                    wrapMode: Text.NoWrap
                    text: ""
                }
            }
        }
    }
}
