import QtQuick
import Quadrel.Platform
import Widgets

// One step of the reward ladder: its reward under a title, the arrow to the next step, and the button that takes it.
// The view sets `background` (default, current, boost), `icon`, `highlighted`, `boosted` and the row `slot`.
Item {
    id: card
    property string background: "default"
    property string icon: "chips"
    property bool highlighted: false
    property bool boosted: false
    property int slot: 0
    property Item titleText: title
    property Item arrow: arrowMark
    property Item actionButton: action
    property Item boostTimer: boost
    property Item rewardIcon: iconArea
    readonly property var icons: ({
        "chips": "Art/GamePopups/Chip.svg",
        "chipsAndTickets": "Art/GamePopups/Chip.svg",
        "vip": "Art/Hud/VipShield.svg",
        "xp": "Art/Hud/Star.svg",
        "nextStage": "Art/Lobby/LevelLock.svg",
        "tickets": "Art/Hud/Ticket.svg"
    })
    width: 240
    height: 400
    x: slot * (width + 40)

    Rectangle {
        anchors.fill: parent
        radius: 28
        border.width: 4
        border.color: card.background === "boost" ? "#ffc766" : card.background === "current" ? Theme.goldLight : "#7a8dbb"
        gradient: Gradient {
            GradientStop { position: 0.0; color: card.background === "boost" ? "#8a4f12" : card.background === "current" ? "#2f6b4f" : "#233a52" }
            GradientStop { position: 1.0; color: card.background === "boost" ? "#4a2808" : card.background === "current" ? "#173b2b" : "#15243a" }
        }
    }
    Label {
        id: title
        x: 12; y: 14
        width: parent.width - 24; height: 70
        color: card.highlighted ? "white" : "#7a8dbb"
        opacity: card.highlighted ? 1 : 0.75
        font.pixelSize: Theme.captionSize
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        text: ""
    }
    Item {
        id: iconArea
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        width: 150; height: 140
        TintedImage {
            anchors.centerIn: parent
            width: 120; height: 120
            source: Qt.resolvedUrl("../../" + card.icons[card.icon])
            color: card.highlighted ? "white" : "#969696"
        }
        TintedImage {
            visible: card.icon === "chipsAndTickets"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 70; height: 70
            source: Qt.resolvedUrl("../../Art/Hud/Ticket.svg")
            color: card.highlighted ? "white" : "#969696"
        }
        // The boost's glow while it runs.
        Rectangle {
            visible: card.boosted
            anchors.centerIn: parent
            width: 150; height: 150
            radius: 75
            color: "transparent"
            border.color: "#ffc766"
            border.width: 6
            opacity: 0.7
        }
    }
    // The arrow towards the next step, on the card's right edge.
    Image {
        id: arrowMark
        property bool active: false
        anchors.left: parent.right
        anchors.leftMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        source: Qt.resolvedUrl("../../Art/Lobby/ArrowRight.svg")
        sourceSize.height: 36
        opacity: active ? 1 : 0.45
    }
    Item {
        id: boost
        property Item timerText: boostText
        property real fill: 0
        visible: false
        x: 16; y: 252
        width: parent.width - 32; height: 56
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "#66000000"
            border.color: "#ffc766"
            border.width: 2
        }
        Rectangle {
            x: 4; y: 4
            height: parent.height - 8
            width: Math.max(0, (parent.width - 8) * boost.fill)
            radius: 10
            color: "#aae0831f"
        }
        Label {
            id: boostText
            anchors.fill: parent
            anchors.margins: 6
            font.pixelSize: Theme.captionSize - 4
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            text: ""
        }
    }
    UiButton {
        id: action
        property string state: "none"
        // Set by the view: the button answers a press.
        property bool ready: false
        readonly property bool green: (state === "watch" || state === "ticket") && ready
        property Item actionText: first
        property Item secondActionText: second
        property Item countdownText: countdown
        x: 16
        y: parent.height - 96
        width: parent.width - 32
        height: 80
        visible: state !== "none" && state !== "boost"
        sprite: ""
        pressedSprite: ""
        // The face follows the state: green to take, dark with a green rim once taken, grey otherwise.
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 6
            radius: 22
            border.width: 3
            border.color: action.state === "claimed" ? "#7fd37a" : action.green ? Theme.goldLight : "#9aa3b5"
            gradient: Gradient {
                GradientStop { position: 0.0; color: action.green ? "#7fd36a" : action.state === "claimed" ? "#33000000" : "#6b7385" }
                GradientStop { position: 1.0; color: action.green ? "#3f9a3c" : action.state === "claimed" ? "#55000000" : "#454c5c" }
            }
        }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            spacing: 8
            Image {
                visible: action.state === "watch"
                anchors.verticalCenter: parent.verticalCenter
                source: Qt.resolvedUrl("../../Art/RewardCenter/Video.svg")
                sourceSize.height: 36
            }
            Image {
                visible: action.state === "locked"
                anchors.verticalCenter: parent.verticalCenter
                source: Qt.resolvedUrl("../../Art/Lobby/LevelLock.svg")
                sourceSize.height: 36
            }
            Image {
                visible: action.state === "ticket"
                anchors.verticalCenter: parent.verticalCenter
                source: Qt.resolvedUrl("../../Art/Hud/Ticket.svg")
                sourceSize.height: 36
            }
            Label {
                id: first
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                width: Math.min(implicitWidth, 150)
                font.pixelSize: Theme.captionSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                wrapMode: Text.NoWrap
                text: ""
            }
            Label {
                id: second
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                width: Math.min(implicitWidth, 150)
                font.pixelSize: Theme.captionSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                wrapMode: Text.NoWrap
                text: ""
            }
        }
        Label {
            id: countdown
            visible: false
            anchors.fill: parent
            anchors.margins: 6
            color: Theme.goldLight
            font.pixelSize: Theme.captionSize - 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            text: ""
        }
    }
}
