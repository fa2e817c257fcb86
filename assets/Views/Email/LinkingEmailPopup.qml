import QtQuick
import Widgets
import "../Lobby"

// The e-mail linking popup: the address, the code, the news consent and the reminder to confirm the address, one
// section at a time on the same panel.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item contentParent: frame
    property Item enterEmailSection: enterEmail
    property Item enterCodeSection: enterCode
    property Item consentSection: consent
    property Item lastEmailSection: lastEmail
    width: 1334
    height: 750

    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    MouseArea { anchors.fill: parent }

    component Bubble: Rectangle {
        property alias text: bubbleLabel.text
        property Item label: bubbleLabel
        radius: 24
        color: Theme.ivory
        border.color: Theme.goldDark
        border.width: 3
        Label {
            id: bubbleLabel
            anchors.fill: parent
            anchors.margins: Theme.spacing
            color: Theme.textDark
            font.pixelSize: Theme.captionSize + 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 18
            text: ""
        }
    }
    component CloseButton: UiButton {
        anchors.horizontalCenter: parent.right
        anchors.horizontalCenterOffset: -20
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 20
        width: 96; height: 96
        sprite: "Art/Lobby/RoundRed.svg"
        pressedSprite: "Art/Lobby/RoundRedPressed.svg"
        icon: "Art/Icons/Close.svg"
    }
    component LinkButton: UiButton {
        height: 64
        sprite: ""
        pressedSprite: ""
        textSize: Theme.captionSize
        textColor: Theme.goldLight
    }

    FittedStage {
        height: 750

        PopupFrame {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 1120
            height: 600

            Item {
                id: enterEmail
                property Item connectTitle: connectTitleLabel
                property Item connectedTitle: connectedTitleLabel
                property Item bubbleText: bubble.label
                property Item safetyNote: safety
                property Item emailField: emailBox.input
                property Item emailHint: emailBox.hint
                property Item errorText: error
                property Item connectButton: connect
                property Item editButton: edit
                property Item chipRewardRow: reward.chipRewardRow
                property Item chipRewardText: reward.chipRewardText
                property Item rewardClaimedMarker: reward.rewardClaimedMarker
                property Item rewardClaimedText: reward.rewardClaimedText
                property Item inputBlocker: blocker
                property Item closeButton: close
                property Item privacyLink: privacy
                anchors.fill: parent
                visible: false

                Label {
                    id: connectTitleLabel
                    x: 50; y: 30; width: 560; height: 70
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    visible: false
                    text: ""
                }
                Label {
                    id: connectedTitleLabel
                    x: 50; y: 30; width: 560; height: 70
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    visible: false
                    text: ""
                }
                Bubble { id: bubble; x: 50; y: 110; width: 560; height: 110 }
                EmailField { id: emailBox; x: 50; y: 236; width: 560 }
                Label {
                    id: error
                    x: 50; y: 326; width: 560; height: 44
                    color: "#ff8a7a"
                    font.pixelSize: Theme.captionSize + 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 18
                    visible: false
                    text: ""
                }
                Label {
                    id: safety
                    x: 50; y: 372; width: 560; height: 70
                    color: Theme.textMuted
                    font.pixelSize: Theme.captionSize
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 18
                    visible: false
                    text: ""
                }
                UiButton { id: connect; x: 50 + (560 - width) / 2; y: 460; width: 380; visible: false }
                UiButton {
                    id: edit
                    x: 50 + (560 - width) / 2; y: 460; width: 380
                    sprite: "Art/Buttons/Gray.svg"
                    pressedSprite: "Art/Buttons/GrayPressed.svg"
                    visible: false
                }
                RewardPanel { id: reward; x: 650; y: 110 }
                LinkButton { id: privacy; x: 650; y: 470; width: 420 }
                MouseArea { id: blocker; anchors.fill: parent; visible: false }
                CloseButton { id: close }
            }

            EmailEnterCode {
                id: enterCode
                visible: false
            }

            Item {
                id: consent
                property Item titleText: consentTitle
                property Item consentText: consentLabel
                property Item consentToggle: toggle
                property Item chipRewardRow: consentReward.chipRewardRow
                property Item chipRewardText: consentReward.chipRewardText
                property Item rewardClaimedMarker: consentReward.rewardClaimedMarker
                property Item rewardClaimedText: consentReward.rewardClaimedText
                property Item returnButton: back
                property Item privacyLink: consentPrivacy
                anchors.fill: parent
                visible: false

                Label {
                    id: consentTitle
                    x: 50; y: 30; width: 560; height: 70
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 24
                    text: ""
                }
                ConsentToggle { id: toggle; x: 50; y: 150 }
                Label {
                    id: consentLabel
                    x: 150; y: 120; width: 460; height: 136
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: Theme.captionSize + 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 18
                    text: ""
                }
                UiButton { id: back; x: 50 + (560 - width) / 2; y: 440; width: 420 }
                RewardPanel { id: consentReward; x: 650; y: 110 }
                LinkButton { id: consentPrivacy; x: 650; y: 470; width: 420 }
            }

            Item {
                id: lastEmail
                property Item bubbleText: lastBubble.label
                property Item chipRewardRow: lastReward.chipRewardRow
                property Item chipRewardText: lastReward.chipRewardText
                property Item rewardClaimedMarker: lastReward.rewardClaimedMarker
                property Item rewardClaimedText: lastReward.rewardClaimedText
                property Item returnButton: lastBack
                property Item closeButton: lastClose
                anchors.fill: parent
                visible: false

                Image {
                    x: 250; y: 40; width: 160; height: 116
                    source: Qt.resolvedUrl("../../Art/Icons/Envelope.svg")
                    sourceSize.width: 160; sourceSize.height: 116
                }
                Bubble { id: lastBubble; x: 50; y: 190; width: 560; height: 180 }
                UiButton { id: lastBack; x: 50 + (560 - width) / 2; y: 440; width: 420 }
                RewardPanel { id: lastReward; x: 650; y: 110 }
                CloseButton { id: lastClose }
            }
        }
    }
}
