import QtQuick
import Widgets

// The panel of one dynamic ad placement: the surface it is shown on, the operations, the last reward, and the area
// over which its icon is laid.
DebugFrame {
    id: panel
    title: "Dynamic ad placement"
    property Item slotNameLabel: slot
    property Item rewardLabel: reward
    property Item deviceNameLabel: device
    property Item createButton: create
    property Item precacheButton: precache
    property Item showButton: show
    property Item hideButton: hide
    property Item disposeButton: dispose
    property Item impressionDataButton: impressionData
    property Item belowDapViewButton: below
    property Item surfaceNameInputField: surface
    property Item dapReference: reference
    visible: false

    Row {
        width: parent.width
        height: parent.height
        spacing: 16
        Column {
            id: controls
            width: parent.width - reference.width - 16
            spacing: 10
            DebugText { id: slot; width: parent.width; color: Theme.goldLight }
            DebugText { id: device; width: parent.width; color: Theme.textMuted }
            DebugField { id: surface; hint: "Surface name"; width: Math.min(parent.width, 440) }
            Flow {
                width: parent.width
                spacing: 10
                DebugButton { id: create; text: "Create" }
                DebugButton { id: precache; text: "Precache" }
                DebugButton { id: show; text: "Show" }
                DebugButton { id: hide; text: "Hide" }
                DebugButton { id: dispose; text: "Dispose" }
            }
            DebugText { id: reward; width: parent.width; text: "Reward: None" }
            DebugButton { id: impressionData; text: "Impression data" }
        }
        Column {
            spacing: 10
            Rectangle {
                id: reference
                width: Math.min(200, panel.width / 4)
                height: width
                radius: 12
                color: "transparent"
                border.color: Theme.gold
                border.width: 2
                DebugText {
                    anchors.centerIn: parent
                    text: "Ad icon"
                    color: "#6d7a73"
                }
            }
            DebugButton { id: below; text: "Below the ad"; visible: false; width: reference.width }
        }
    }
}
