import QtQuick
import Widgets

// The panel of one banner slot: its position and size, a full-width choice, the operations and what the screen and
// the banner measure.
DebugFrame {
    id: panel
    title: "Banner"
    property Item slotNameLabel: slot
    property Item deviceNameLabel: device
    property Item screenWidthLabel: screenWidth
    property Item screenHeightLabel: screenHeight
    property Item bannerWidthLabel: bannerWidth
    property Item bannerHeightLabel: bannerHeight
    property Item createButton: create
    property Item showButton: show
    property Item hideButton: hide
    property Item disposeButton: dispose
    property Item impressionDataButton: impressionData
    property Item positionXInputField: positionX
    property Item positionYInputField: positionY
    property Item adWidthInputField: adWidth
    property Item adHeightInputField: adHeight
    property Item enableMaxWidthBannerToggle: maxWidth
    property Item maxWidthHeightValInputField: maxWidthHeight
    visible: false

    Column {
        width: parent.width
        spacing: 10
        DebugText { id: slot; width: parent.width; color: Theme.goldLight }
        DebugText { id: device; width: parent.width; color: Theme.textMuted }
        Flow {
            width: parent.width
            spacing: 10
            DebugField { id: positionX; hint: "X (pixels)"; implicitWidth: 170 }
            DebugField { id: positionY; hint: "Y (pixels)"; implicitWidth: 170 }
            DebugField { id: adWidth; hint: "Width"; implicitWidth: 150 }
            DebugField { id: adHeight; hint: "Height"; implicitWidth: 150 }
        }
        Flow {
            width: parent.width
            spacing: 10
            DebugToggle { id: maxWidth; text: "Full-width banner"; implicitWidth: 280 }
            DebugField { id: maxWidthHeight; hint: "Height (dp)"; implicitWidth: 170; editable: false }
        }
        Flow {
            width: parent.width
            spacing: 10
            DebugButton { id: create; text: "Create" }
            DebugButton { id: show; text: "Show" }
            DebugButton { id: hide; text: "Hide" }
            DebugButton { id: dispose; text: "Dispose" }
            DebugButton { id: impressionData; text: "Impression data" }
        }
        Flow {
            width: parent.width
            spacing: 24
            DebugText { id: screenWidth; color: Theme.textMuted }
            DebugText { id: screenHeight; color: Theme.textMuted }
            DebugText { id: bannerWidth; color: Theme.textMuted }
            DebugText { id: bannerHeight; color: Theme.textMuted }
        }
    }
}
