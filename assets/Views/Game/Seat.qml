import QtQuick
import Quadrel.Platform
import Widgets
import "../Animations"

// One seat at the table: the player's round picture (or initial) inside the turn ring, a plate with the name and
// chips, the level badge and the going-double mark; or, for an empty seat, a button to sit or a quiet placeholder.
// C++ writes every property below; the texts go in as plain text.
Item {
    id: seat
    // 0 a seated player, 1 sit, 2 invite, 3 continuous play
    property int look: 0
    property string initial: ""
    property bool timerShown: false
    property color timerColor: "#11c11b"
    property bool doubleShown: false
    property bool crownShown: false
    property bool giftShown: false
    property real giftOpacity: 1
    property string giftSource: ""
    // 0 diamond, 1 gold, 2 silver, 3 bronze, 4 none
    property int frame: 4
    property bool bubbleShown: false
    property bool ticketShown: false
    property string emptyText: ""

    property Item nameLabel: name
    property Item chipsLabel: chips
    property Item ticketLabel: tickets
    property Item levelLabel: level
    property Item sitButton: sit
    property Item inviteButton: invite
    property Item avatarButton: avatar
    property Item avatarImage: picture.image
    property Item giftButton: gift
    property Item bubbleLabel: bubbleText
    property Item gainLoseHolder: gainLose
    property Item timerRing: turnRing
    readonly property var frameColors: ["#9fe8ff", Theme.gold, "#d9dde3", "#c98a4b", Theme.gold]

    width: 250
    height: 110

    // The plate with the name and the chips
    Item {
        visible: seat.look === 0
        anchors.fill: parent
        RoundedPanel {
            x: 54; y: 24
            width: parent.width - 54; height: 68
            radius: 20
            color: Theme.shadow
        }
        RoundedPanel {
            x: 50; y: 20
            width: parent.width - 50; height: 68
            radius: 20
            fillGradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
            borderColor: seat.frameColors[Math.max(0, Math.min(4, seat.frame))]
            borderWidth: 3
            Label {
                id: name
                x: 66; y: 4
                width: parent.width - 76; height: 32
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                // A longer name gets a smaller face before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 17
                font.pixelSize: Theme.captionSize
            }
            Row {
                id: balance
                // What the amount may fill: up to the gift button when it shows, else to the plate's edge.
                readonly property real textWidth: parent.width - x - 26 - (seat.giftShown ? 48 : 12)
                x: 66; y: 34
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20; height: 20; radius: 10
                    color: Theme.gold
                    border.color: Theme.goldDark; border.width: 2
                    visible: !seat.ticketShown
                }
                Label {
                    id: chips
                    width: Math.min(implicitWidth, balance.textWidth)
                    height: 28
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    color: Theme.goldLight
                    font.pixelSize: Theme.captionSize - 2
                    visible: !seat.ticketShown
                }
                Label {
                    id: tickets
                    width: Math.min(implicitWidth, balance.textWidth)
                    height: 28
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    color: Theme.goldLight
                    font.pixelSize: Theme.captionSize - 2
                    visible: seat.ticketShown
                }
            }
        }

        // The picture in its ring
        Item {
            id: avatar
            x: 0; y: 0
            width: 110; height: 110
            // The disc paints the initial into its own picture, so that a step of the turn ring round it, which
            // repaints the whole ring's box, copies the disc and lays out no glyphs.
            RoundedPanel {
                anchors.centerIn: parent
                width: 96; height: 96; radius: 48
                color: Theme.ivory
                borderColor: seat.frameColors[Math.max(0, Math.min(4, seat.frame))]
                borderWidth: 4
                texts: picture.ready ? [] : [initialText]
                Label {
                    id: initialText
                    anchors.centerIn: parent
                    visible: false
                    color: Theme.textDark
                    font.pixelSize: Theme.headingSize
                    text: seat.initial
                }
                // The picture, cut to the circle: the downloaded picture arrives in `avatarImage`; until then, and
                // without one, the initial shows.
                RoundPicture {
                    id: picture
                    anchors.fill: parent
                    anchors.margins: 4
                }
            }
            // The turn ring with its spark at the head
            TurnTimer {
                id: turnRing
                anchors.fill: parent
                visible: seat.timerShown
                tint: seat.timerColor
            }
            // Level badge, its number painted into its picture as the disc's initial is
            RoundedPanel {
                x: 72; y: 74
                width: 36; height: 36; radius: 18
                color: Theme.goldDark
                borderColor: Theme.goldLight; borderWidth: 2
                texts: [level]
                Label {
                    id: level
                    anchors.centerIn: parent
                    visible: false
                    width: parent.width
                    wrapMode: Text.NoWrap
                    font.pixelSize: 18
                }
            }
            // Tournament crown
            Text {
                visible: seat.crownShown
                anchors.horizontalCenter: parent.horizontalCenter
                y: -22
                text: "\u265B"
                color: Theme.gold
                font.pixelSize: 32
            }
        }

        // Going double
        Rectangle {
            visible: seat.doubleShown
            x: parent.width - 58; y: 0
            width: 58; height: 32; radius: 16
            color: "#c8322a"
            border.color: Theme.goldLight; border.width: 2
            Label {
                anchors.centerIn: parent
                wrapMode: Text.NoWrap
                font.pixelSize: 20
                text: "\u00d72"
            }
        }

        // The gift the player shows, or the button's own picture while he shows none
        Item {
            visible: seat.giftShown
            opacity: seat.giftOpacity
            x: parent.width - 44; y: 56
            width: 44; height: 44
            Item {
                id: gift
                anchors.fill: parent
                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: "#33000000"
                    border.color: "#88f8dc85"; border.width: 2
                }
                // Fitted so that its larger side fills the button
                Image {
                    anchors.fill: parent
                    anchors.margins: 6
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 64; sourceSize.height: 64
                    source: Qt.resolvedUrl("../../" + (seat.giftSource.length > 0 ? seat.giftSource
                                                                                  : "Art/Icons/Gift.svg"))
                }
            }
        }
    }

    // Sit down here
    Item {
        visible: seat.look === 1
        anchors.fill: parent
        UiButton {
            id: sit
            anchors.centerIn: parent
            width: 200; height: 84
        }
    }

    // An empty seat while the player sits elsewhere
    Item {
        visible: seat.look === 2 || seat.look === 3
        anchors.fill: parent
        Rectangle {
            x: 7; y: 7
            width: 96; height: 96; radius: 48
            color: "#26000000"
            border.color: seat.look === 2 ? "#ccf8dc85" : "#66f8dc85"; border.width: 3
            Label {
                anchors.centerIn: parent
                color: seat.look === 2 ? Theme.goldLight : "#99f8dc85"
                font.pixelSize: Theme.headingSize
                text: "+"
            }
            // Only an empty seat of a table the player sits at invites; the waiting look of continuous play does not.
            UiButton {
                id: invite
                anchors.fill: parent
                visible: seat.look === 2
                sprite: ""
                pressedSprite: ""
            }
        }
        Label {
            x: 116; y: 0
            width: parent.width - 116; height: parent.height
            horizontalAlignment: Text.AlignLeft
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize - 2
            maximumLineCount: 2
            text: seat.emptyText
        }
    }

    // The chips or tickets that came in, bursting over the seat
    GainLoseHolder {
        id: gainLose
        x: (seat.width - width) / 2
        y: -height / 2
    }

    // What the player said last
    // 0 above, 1 beside on the right, 2 below and right of the picture, 3 above and ending at the plate's right,
    // 4 above and ending at the picture's right, each kept off the neighbouring seats and their bubbles
    property int bubblePlace: 0
    Rectangle {
        visible: seat.bubbleShown && seat.look === 0
        x: seat.bubblePlace === 1 ? seat.width + 8
                                  : seat.bubblePlace === 2 ? 96
                                  : seat.bubblePlace === 3 ? seat.width - width - 30
                                  : seat.bubblePlace === 4 ? avatar.width - width : 40
        y: seat.bubblePlace === 1 ? (seat.height - height) / 2
                                  : seat.bubblePlace === 2 ? seat.height + 6 : -height - 10
        // The line comes broken into short rows; the bubble grows with them
        width: bubbleText.implicitWidth + 32
        height: bubbleText.implicitHeight + 20
        radius: Math.min(24, height / 2)
        color: Theme.ivory
        border.color: Theme.goldDark; border.width: 2
        Label {
            id: bubbleText
            anchors.centerIn: parent
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            color: Theme.textDark
            font.pixelSize: Theme.captionSize - 2
        }
    }
}
