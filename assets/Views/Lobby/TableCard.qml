import QtQuick
import QtQuick.Shapes
import Widgets

// One table of a room: the stake on top, the seats round the felt, and the safe's amount below.
Item {
    id: card
    property bool plusLook: false
    // How far back on the carousel the card stands: 0 in front, 1 farthest back.
    property real shade: 0
    property Item stakeLabel: stake
    property Item safeInfo: safe
    property Item safeLabel: safeAmount
    property Item seatCountInfo: seatCount
    property Item seatCountLabel: seatCountText
    property Item seat0: s0
    property Item seat1: s1
    property Item seat2: s2
    property Item seat3: s3
    width: 380
    height: 470

    // The shadow and the panel are drawn as whole paths: pieced rounded rectangles show seams when the carousel
    // scales the card.
    Pill {
        anchors.fill: parent
        anchors.topMargin: Theme.shadowOffset
        radius: Theme.panelRadius
        color: Theme.shadow
    }
    Pill {
        id: panel
        anchors.fill: parent
        anchors.bottomMargin: Theme.shadowOffset
        radius: Theme.panelRadius
        borderWidth: Theme.panelBorder
        borderColor: card.plusLook ? Theme.goldLight : Theme.woodLight
        fillGradient: LinearGradient {
            x1: 0; y1: 0; x2: 0; y2: panel.height
            GradientStop { position: 0.0; color: card.plusLook ? "#4a3a1a" : Theme.panelTop }
            GradientStop { position: 1.0; color: card.plusLook ? "#2a1f0c" : Theme.panelBottom }
        }
    }

    Pill {
        id: stakePill
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing
        width: Math.max(200, stake.implicitWidth + Theme.spacing * 3)
        height: 56
        radius: 28
        color: "#55000000"
        borderColor: Theme.gold
        borderWidth: 2
        Label {
            id: stake
            anchors.centerIn: parent
            color: Theme.goldLight
            wrapMode: Text.NoWrap
            text: ""
        }
    }
    Rectangle {
        id: seatCount
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: stakePill.verticalCenter
        width: 52; height: 52
        radius: 26
        color: Theme.goldDark
        Label {
            id: seatCountText
            anchors.centerIn: parent
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            text: ""
        }
    }

    // The felt with the seats round it.
    Rectangle {
        id: felt
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: stakePill.bottom
        anchors.topMargin: Theme.spacing
        width: parent.width - Theme.spacing * 3
        height: 300
        radius: 60
        color: Theme.felt
        border.color: Theme.wood
        border.width: 8

        Grid {
            anchors.centerIn: parent
            columns: 2
            columnSpacing: Theme.spacing
            rowSpacing: 0
            TableSeat { id: s0; vip: card.plusLook }
            TableSeat { id: s1; vip: card.plusLook }
            TableSeat { id: s2; vip: card.plusLook }
            TableSeat { id: s3; vip: card.plusLook }
        }
    }

    Pill {
        id: safe
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: felt.bottom
        anchors.topMargin: Theme.spacing
        width: Math.max(180, safeAmount.implicitWidth + Theme.spacing * 3)
        height: 48
        radius: 24
        color: "#55000000"
        Label {
            id: safeAmount
            anchors.centerIn: parent
            font.pixelSize: Theme.captionSize
            color: Theme.ivory
            wrapMode: Text.NoWrap
            text: ""
        }
    }

    // Cards further back sink into the dark.
    Pill {
        anchors.fill: panel
        radius: Theme.panelRadius
        color: "#000000"
        opacity: card.shade * 0.45
        visible: opacity > 0
    }
}
