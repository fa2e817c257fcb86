import QtQuick
import Widgets
import "../Lobby"

// The VIP questions: a panel for each grade, one under the other, with a button that runs down to the last.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item closeButton: close
    property Item scrollDownButton: down
    property Item titleText: title
    property Item faqScroller: list
    property int panelCount: 7
    property Item panel0: p0
    property Item panel1: p1
    property Item panel2: p2
    property Item panel3: p3
    property Item panel4: p4
    property Item panel5: p5
    property Item panel6: p6
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: "#1b1430" }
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
        width: 800; height: 68
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        font.pixelSize: Theme.headingSize
        wrapMode: Text.NoWrap
        text: ""
    }
    UiButton {
        id: down
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 16
        width: 84; height: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        icon: "Art/Lobby/ArrowLeft.svg"
        rotation: -90
    }
    Flickable {
        id: list
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 112
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: panels.height + Theme.spacing * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: panels
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacing
            spacing: Theme.spacing
            VipFaqPanel { id: p0 }
            VipFaqPanel { id: p1 }
            VipFaqPanel { id: p2 }
            VipFaqPanel { id: p3 }
            VipFaqPanel { id: p4 }
            VipFaqPanel { id: p5 }
            VipFaqPanel { id: p6 }
        }
    }
}
