import QtQuick
import Widgets

// The ads debug menu over the whole screen: a bar with Back, the runner's pause switch and Settings; the list of ad
// slots of the current level; the panels of the slot chosen; the settings and information panels; the toast and
// the dialog that report the ads' events; and a line with the versions and the player's ids.
Item {
    id: menu
    property Item safeArea: safe
    property Item versionPanel: version
    property Item versionLabel: versionText
    property Item playerIdText: playerId
    property Item anonymousVyidText: anonymousVyid
    property Item layoutPanel: layout
    property Item navigationBar: bar
    property Item backgroundImage: barBackground
    property Item backButton: back
    property Item titleLabel: title
    property Item managerControlButton: managerControl
    property Item settingsButton: settings
    property Item selectionsPanel: selections
    property Item selectionsList: list
    property QtObject cellModel: cells
    property int pressedCell: -1
    signal cellPressed()
    property Item impressionDataButton: impressionData
    property Item privacyDataButton: privacyData
    property Item adNetworksInfoButton: adNetworksInfo
    property Item mediationDebuggerButton: mediationDebugger
    property Item forceCrashButton: forceCrash
    property Item interstitialAdPanel: interstitial
    property Item prestitialAdPanel: prestitial
    property Item rewardedAdPanel: rewarded
    property Item rewardedAdMultiplePanel: rewardedMultiple
    property Item bannerAdPanel: banner
    property Item dynamicAdPlacementPanel: placement
    property Item sharedDAPPanel: sharedPlacement
    property Item sharedInterstitialAdPanel: sharedInterstitial
    property Item sharedRewardedAdPanel: sharedRewarded
    property Item customContentPanel: customContent
    property Item customAdSlotsPanel: customSlots
    property Item dapDapPanel: dapDap
    property Item slotViewContext: dapDapRow
    property Item settingsPanel: settingsView
    property Item privacyDataPanel: privacy
    property Item impressionDataPanel: impressionView
    property Item adNetworksInfoPanel: adNetworks
    property Item toastPanel: toast
    property Item toastLabel: toastText
    property Item dialogPanel: dialog
    property Item dialogLabel: dialogText
    property Item dialogOkButton: dialogOk
    width: 1334
    height: 750

    function setCells(model, list) {
        model.clear()
        for (var i = 0; i < list.length; ++i)
            model.append(list[i])
    }
    /// A new placement panel in the row of the multiple placement view.
    function addPlacementPanel() {
        return placementTemplate.createObject(dapDapRow, { "visible": true })
    }

    ListModel { id: cells }
    Component {
        id: placementTemplate
        PlacementPanel { width: 620; height: parent ? parent.height : 0 }
    }

    Item {
        id: safe
        anchors.fill: parent

        Rectangle {
            id: layout
            visible: false
            anchors.fill: parent
            color: "#e6081a12"
            MouseArea { anchors.fill: parent }

            Item {
                id: content
                anchors.fill: parent
                anchors.topMargin: 84
                anchors.bottomMargin: 112
                anchors.leftMargin: 16
                anchors.rightMargin: 16

                Rectangle {
                    id: selections
                    visible: false
                    anchors.fill: parent
                    radius: 16
                    color: "#33000000"
                    ListView {
                        id: list
                        anchors.fill: parent
                        anchors.margins: 8
                        clip: true
                        spacing: 4
                        model: cells
                        boundsBehavior: Flickable.StopAtBounds
                        delegate: Rectangle {
                            id: cell
                            required property int index
                            required property string label
                            required property string textColor
                            width: ListView.view.width
                            height: 58
                            radius: 8
                            color: cellArea.pressed ? Theme.goldLight : Theme.ivory
                            Text {
                                x: 18
                                width: parent.width - 60
                                anchors.verticalCenter: parent.verticalCenter
                                text: cell.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: cell.textColor
                                font.family: Theme.fontFamily
                                font.weight: Theme.fontWeight
                                font.pixelSize: 24
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: 18
                                anchors.verticalCenter: parent.verticalCenter
                                text: "\u203a"
                                color: Theme.goldDark
                                font.pixelSize: 34
                                font.bold: true
                            }
                            MouseArea {
                                id: cellArea
                                anchors.fill: parent
                                onClicked: { menu.pressedCell = cell.index; menu.cellPressed() }
                            }
                        }
                    }
                }

                FullScreenPanel { id: interstitial; anchors.fill: parent; title: "Interstitial" }
                FullScreenPanel { id: prestitial; anchors.fill: parent; title: "Prestitial"; showsHud: false }
                FullScreenPanel { id: rewarded; anchors.fill: parent; title: "Rewarded"; showsReward: true }
                MultipleRewardedPanel { id: rewardedMultiple; anchors.fill: parent }
                BannerPanel { id: banner; anchors.fill: parent }
                PlacementPanel { id: placement; anchors.fill: parent }
                CustomContentPanel { id: customContent; anchors.fill: parent }
                CustomSlotsPanel { id: customSlots; anchors.fill: parent }

                FullScreenPanel {
                    id: sharedInterstitial
                    x: 0
                    width: (parent.width - 24) / 3
                    height: parent.height
                    title: "Interstitial"
                }
                FullScreenPanel {
                    id: sharedRewarded
                    x: (parent.width + 12) / 3
                    width: (parent.width - 24) / 3
                    height: parent.height
                    title: "Rewarded"
                    showsReward: true
                }
                PlacementPanel {
                    id: sharedPlacement
                    x: 2 * (parent.width + 12) / 3
                    width: (parent.width - 24) / 3
                    height: parent.height
                }
                Flickable {
                    id: dapDap
                    visible: false
                    anchors.fill: parent
                    clip: true
                    contentWidth: dapDapRow.width
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    Row {
                        id: dapDapRow
                        height: dapDap.height
                        spacing: 12
                    }
                }

                SettingsPanel { id: settingsView; anchors.fill: parent; z: 10 }
                ImpressionDataPanel { id: impressionView; anchors.fill: parent; z: 11 }
                PrivacyPanel { id: privacy; anchors.fill: parent; z: 12 }
                AdNetworksPanel { id: adNetworks; anchors.fill: parent; z: 12 }
            }

            Flow {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.bottomMargin: 48
                spacing: 10
                DebugButton { id: impressionData; text: "Impression data" }
                DebugButton { id: privacyData; text: "Privacy" }
                DebugButton { id: adNetworksInfo; text: "Ad networks" }
                DebugButton { id: mediationDebugger; text: "Mediation debugger" }
                DebugButton { id: forceCrash; text: "Force crash" }
            }
        }

        Rectangle {
            id: bar
            anchors.left: parent.left
            anchors.right: parent.right
            height: 76
            color: "transparent"
            Rectangle {
                id: barBackground
                anchors.fill: parent
                visible: false
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.panelTop }
                    GradientStop { position: 1.0; color: Theme.panelBottom }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.goldDark }
            }
            DebugButton {
                id: back
                visible: false
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2039 Back"
            }
            Text {
                id: title
                visible: false
                anchors.centerIn: parent
                width: parent.width - 600
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: Theme.goldLight
                font.family: Theme.fontFamily
                font.weight: Theme.fontWeight
                font.pixelSize: 30
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                DebugButton { id: managerControl; visible: false; text: "\u275a\u275a"; implicitWidth: 72 }
                DebugButton { id: settings; visible: false; text: "Settings" }
            }
        }

        Rectangle {
            id: version
            visible: false
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 36
            color: "#cc000000"
            DebugText {
                id: versionText
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 18
                color: Theme.textMuted
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 24
                DebugText { id: playerId; font.pixelSize: 18; color: Theme.textMuted }
                DebugText { id: anonymousVyid; font.pixelSize: 18; color: Theme.textMuted }
            }
        }

        Rectangle {
            id: toast
            visible: false
            z: 50
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 120
            width: Math.min(parent.width - 80, toastText.implicitWidth + 48)
            height: toastText.height + 28
            radius: 14
            color: "#ee1d2b24"
            border.color: Theme.gold
            border.width: 2
            Text {
                id: toastText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, menu.width - 128)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.pixelSize: 22
            }
        }

        Rectangle {
            id: dialog
            visible: false
            z: 60
            anchors.fill: parent
            color: "#99000000"
            MouseArea { anchors.fill: parent }
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width - 80, 900)
                height: Math.min(parent.height - 80, dialogText.implicitHeight + 140)
                radius: 18
                color: "#f0142a20"
                border.color: Theme.gold
                border.width: 3
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 24
                    anchors.bottomMargin: 92
                    clip: true
                    contentHeight: dialogText.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    Text {
                        id: dialogText
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        textFormat: Text.PlainText
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: 22
                    }
                }
                DebugButton {
                    id: dialogOk
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    text: "OK"
                    accent: true
                }
            }
        }
    }
}
