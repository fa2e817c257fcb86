import QtQuick
import Widgets

// The panel of one full-screen slot (interstitial, prestitial or rewarded): the slot, the four operations, the last
// reward, and the branded HUD image that the loaded ad offers.
DebugFrame {
    id: panel
    property bool showsReward: false
    property bool showsHud: true
    property Item slotNameLabel: slot
    property Item rewardLabel: reward
    property Item createButton: create
    property Item precacheButton: precache
    property Item showButton: show
    property Item disposeButton: dispose
    property Item dismissHudButton: dismissHud
    property Item brandedHud: hud
    property Item brandedHudTitle: hudTitle
    property Item brandedHudSubtext: hudSubtext
    property Item impressionDataButton: impressionData
    visible: false

    Column {
        width: parent.width
        spacing: 12
        DebugText { id: slot; width: parent.width; color: Theme.goldLight }
        Flow {
            width: parent.width
            spacing: 10
            DebugButton { id: create; text: "Create" }
            DebugButton { id: precache; text: "Precache" }
            DebugButton { id: show; text: "Show" }
            DebugButton { id: dispose; text: "Dispose" }
        }
        DebugText { id: reward; visible: panel.showsReward; width: parent.width; text: "Reward: None" }
        Row {
            visible: panel.showsHud
            spacing: 12
            Rectangle {
                width: 120
                height: 120
                radius: 8
                color: "#33000000"
                border.color: "#556d7a73"
                Image {
                    id: hud
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, 112)
                    height: Math.min(implicitHeight, 112)
                    fillMode: Image.PreserveAspectFit
                    visible: false
                    cache: false
                }
                DebugText {
                    anchors.centerIn: parent
                    visible: !hud.visible
                    text: "HUD"
                    color: "#6d7a73"
                }
            }
            Column {
                spacing: 6
                DebugText { id: hudTitle; visible: false; width: 360; font.bold: true }
                DebugText { id: hudSubtext; visible: false; width: 360; color: Theme.textMuted }
                DebugButton { id: dismissHud; text: "Dismiss HUD"; interactable: false }
            }
        }
        DebugButton { id: impressionData; text: "Impression data" }
    }
}
