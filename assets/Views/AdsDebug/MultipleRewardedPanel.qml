import QtQuick
import Widgets

// Several rewarded slots at once, one row each: the row's slot, its four operations and its branded HUD image.
DebugFrame {
    id: panel
    title: "Rewarded slots"
    property Item rewardLabel: reward
    property var adSlots: [row0, row1, row2]
    visible: false

    component SlotRow: Column {
        id: row
        property Item adSlotLabel: label
        property Item createButton: create
        property Item precacheButton: precache
        property Item showButton: show
        property Item disposeButton: dispose
        property Item dismissHudButton: dismissHud
        property Item brandedHud: hud
        spacing: 4
        DebugText { id: label; width: 700; color: Theme.goldLight }
        Row {
        spacing: 10
        DebugButton { id: create; text: "Create"; implicitWidth: 130 }
        DebugButton { id: precache; text: "Precache"; implicitWidth: 220 }
        DebugButton { id: show; text: "Show"; implicitWidth: 200 }
        DebugButton { id: dispose; text: "Dispose"; implicitWidth: 130 }
        Rectangle {
            width: 56
            height: 56
            radius: 6
            color: "#33000000"
            Image {
                id: hud
                anchors.fill: parent
                anchors.margins: 4
                fillMode: Image.PreserveAspectFit
                visible: false
                cache: false
            }
        }
        DebugButton { id: dismissHud; text: "X"; implicitWidth: 56; interactable: false }
        }
    }

    Column {
        width: parent.width
        spacing: 16
        SlotRow { id: row0 }
        SlotRow { id: row1 }
        SlotRow { id: row2 }
        DebugText { id: reward; width: parent.width; text: "Reward: None" }
    }
}
