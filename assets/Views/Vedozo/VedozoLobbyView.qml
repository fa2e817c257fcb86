import QtQuick
import Widgets

// The race lobby: the ladder of steps under the final prize, the join buttons or the play button below it, and the
// final chest's stage, over deep felt. The blocker and the ladder's cover take every press while they show.
Item {
    id: lobby
    property bool fillsCanvas: true
    property Component stepTemplate: stepRow
    property Item titleText: title
    property Item closeButton: close
    property Item rulesButton: rules
    property Item rewardText: reward
    property Item ladder: scroller
    property Item ladderRow: rows
    property Item listCover: cover
    property Item bottomPanel: bottom
    property Item joinWithTicketButton: ticketJoin
    property Item joinWithChipButton: chipJoin
    property Item ticketJoinText: ticketText
    property Item chipJoinText: chipText
    property Item playNowButton: play
    property Item blocker: block
    property Item finalPrizeAnimator: animator
    property Item animatorBackground: animatorBack
    property Item animatorGlass: animatorGlass
    property Item animatorChest: animatorChest
    property Item coinParticles: coins
    width: 1334
    height: 750

    Component { id: stepRow; VedozoStepRow {} }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    UiButton {
        id: close
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.spacing
        width: Theme.touchTarget + 32
        sprite: "Art/Buttons/Red.svg"
        pressedSprite: "Art/Buttons/RedPressed.svg"
        icon: "Art/Lobby/ArrowLeft.svg"
    }
    Label {
        id: title
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing * 2
        anchors.left: close.right
        anchors.right: rules.left
        font.pixelSize: Theme.headingSize
        color: Theme.goldLight
        style: Text.Raised; styleColor: "#88000000"
    }
    UiButton {
        id: rules
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacing
        width: Theme.touchTarget + 32
        icon: "Art/Vured/Book.svg"
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: Theme.spacing / 2
        width: reward.implicitWidth + Theme.spacing * 4
        height: 72
        radius: 36
        color: "#55000000"
        border.color: Theme.gold
        border.width: 4
        Label {
            id: reward
            anchors.centerIn: parent
            font.pixelSize: Theme.headingSize
            color: Theme.goldLight
            wrapMode: Text.NoWrap
        }
    }
    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 20
        height: 430
        clip: true
        contentWidth: rows.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: rows
            height: parent.height
            leftPadding: 60
            rightPadding: 60
        }
    }
    Item {
        id: cover
        anchors.fill: scroller
        visible: false
    }
    Item {
        id: bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 1.5
        width: joins.width
        height: Theme.buttonHeight
        Row {
            id: joins
            anchors.centerIn: parent
            spacing: Theme.spacing * 2
            UiButton {
                id: ticketJoin
                width: 430
                sprite: "Art/Buttons/Green.svg"
                Label { id: ticketText; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; width: parent.width - Theme.spacing * 2; font.pixelSize: Theme.captionSize + 4; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
            }
            UiButton {
                id: chipJoin
                width: 430
                sprite: "Art/Buttons/Green.svg"
                Label { id: chipText; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; width: parent.width - Theme.spacing * 2; font.pixelSize: Theme.captionSize + 4; wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
            }
        }
    }
    UiButton {
        id: play
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing * 1.5
        width: 380
        disabledSprite: "Art/Buttons/Gray.svg"
    }
    Item {
        id: animator
        visible: false
        width: 190
        height: 420
        Rectangle { id: animatorBack; anchors.fill: parent; radius: 30; color: "#33000000" }
        Image {
            id: animatorChest
            anchors.centerIn: parent
            source: "../../Art/Vedozo/Chest.svg"
            sourceSize.height: 150
        }
        Rectangle {
            id: animatorGlass
            anchors.centerIn: animatorChest
            width: 176; height: 150; radius: 40
            color: "#3390d0ff"
            border.color: "#99e6f4ff"
            border.width: 3
        }
        Item {
            id: coins
            anchors.horizontalCenter: animatorChest.horizontalCenter
            anchors.bottom: animatorChest.verticalCenter
            width: 160
            height: 140
            visible: false
            Repeater {
                model: 7
                Image {
                    required property int index
                    source: "../../Art/Sprites/icons/10.svg"
                    sourceSize.height: 34
                    x: 10 + index * 20
                    y: (index % 3) * 30
                }
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                source: "../../Art/Vedozo/Crown.svg"
                sourceSize.height: 70
            }
        }
    }
    Item {
        id: block
        anchors.fill: parent
        visible: false
    }
}
