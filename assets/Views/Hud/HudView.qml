import QtQuick
import Quadrel.Platform
import Widgets

// The lobby's top bar: a wooden rail with the player on the left, the game's name in the middle, and chips, tickets
// and the VIP grade on the right.
Item {
    id: hud
    property bool fillsCanvas: true
    property bool hasOpenCloseAnim: false
    property Item avatar: avatarFrame
    property Item playerName: nameLabel
    property Item playerLevel: levelLabel
    property Item levelBackground: levelPill
    property Item levelBar: levelFill
    property Item playerGainedExpsText: gained
    property Item star: levelStar
    property Item playerChips: chipsLabel
    property Item playerTickets: ticketsLabel
    property Item logo: logoMark
    property Item vipBadge: badge
    property Item vipProgress: vipBar
    property Item chipsCanvas: chipsGroup
    property Item ticketsCanvas: ticketsGroup
    property Item vipCanvas: vipGroup
    property Item profileCanvas: profileGroup
    property Item expBoostVfx: boostGlow
    property Item expBoostRemainingTimeText: boostTime
    property Item storeButton: store
    property Item shopRibbonText: ribbonLabel
    property Item shopRibbonPromoText: promoRibbonLabel
    property Item linkEmailStatusImage: emailStatus
    property Item chipsPlusButton: chipsPlus
    property Item ticketsPlusButton: ticketsPlus
    property Item vipButton: vipPress
    property Item profileButton: profilePress
    property Item profileNameButton: namePress
    property Item levelButton: levelPress
    // The tournament lobby hides the logo and the VIP grade, and the tickets, which it plays for, move towards the VIP
    // grade's place.
    property list<Item> passiveElementsInArena: [logoMark, vipGroup]
    property list<Item> activeElementsSlidePositionInArena: [ticketsGroup, vipGroup]
    width: 1334
    height: 750

    Rectangle {
        id: rail
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 104
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.woodLight }
            GradientStop { position: 1.0; color: Theme.wood }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 5
            color: Theme.goldDark
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.bottom
            height: 10
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.shadow }
                GradientStop { position: 1.0; color: "transparent" }
            }
        }
    }

    Item {
        id: profileGroup
        x: 18
        y: 10
        // Room for a name of ordinary length, with the e-mail status after it, and for the level with the booster's
        // time left beside it.
        width: 520
        height: 84

        Rectangle {
            id: avatarFrame
            property Item pictureImage: roundPicture.image
            property string initial: ""
            width: 84; height: 84
            radius: 42
            color: Theme.ivory
            border.color: Theme.gold
            border.width: 4
            Label {
                anchors.centerIn: parent
                visible: !roundPicture.ready
                color: Theme.textDark
                font.pixelSize: Theme.headingSize
                text: avatarFrame.initial.toUpperCase()
            }
            // Filled from the picture cache once the player's picture has arrived.
            RoundPicture {
                id: roundPicture
                anchors.fill: parent
                anchors.margins: avatarFrame.border.width
            }
        }
        // The picture and the name open the player's own profile.
        UiButton {
            id: profilePress
            anchors.fill: avatarFrame
            sprite: ""
            pressedSprite: ""
        }
        UiButton {
            id: namePress
            x: avatarFrame.width + Theme.spacing
            y: 0
            width: nameLabel.width
            height: 40
            sprite: ""
            pressedSprite: ""
            Label {
                id: nameLabel
                readonly property real room: profileGroup.width - namePress.x
                                              - (emailStatus.visible ? emailStatus.width + Theme.spacing / 2 : 0)
                y: 2
                width: Math.min(implicitWidth, room)
                height: 36
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.captionSize + 2
                style: Text.Raised; styleColor: "#55000000"
                text: ""
            }
        }
        // Whether an e-mail address is linked to the account, after the name; a press offers the linking. Shown only
        // where the player may link one.
        UiButton {
            id: emailStatus
            property bool linked: false
            x: namePress.x + namePress.width + Theme.spacing / 2
            anchors.verticalCenter: namePress.verticalCenter
            width: 44; height: 36
            sprite: ""
            pressedSprite: ""
            Image {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -4
                source: Qt.resolvedUrl("../../Art/Icons/Envelope.svg")
                sourceSize.height: 26
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 20; height: 20
                radius: 10
                color: emailStatus.linked ? "#3e9b4a" : Theme.badge
                border.color: Theme.ivory
                border.width: 2
                Image {
                    visible: emailStatus.linked
                    anchors.centerIn: parent
                    source: Qt.resolvedUrl("../../Art/Icons/Check.svg")
                    sourceSize.height: 12
                }
                Label {
                    visible: !emailStatus.linked
                    anchors.centerIn: parent
                    wrapMode: Text.NoWrap
                    font.pixelSize: 15
                    style: Text.Normal
                    text: "!"
                }
            }
        }
        // The booster's glow pulses round the level button while it runs.
        PulsingRing {
            id: boostGlow
            visible: false
            anchors.fill: levelPress
            anchors.margins: -6
            color: "#ffb347"
            lineWidth: 6
            dimmest: 0.25
            brightest: 0.9
            period: 2800
        }
        // The level opens the player's profile on its level page. While a booster runs the button takes its boosted
        // face.
        UiButton {
            id: levelPress
            property string boostSprite: "Art/Hud/LevelButtonBoost.svg"
            property string boostPressedSprite: "Art/Hud/LevelButtonBoostPressed.svg"
            x: namePress.x
            y: 42
            width: 230
            height: 38
            sprite: "Art/Hud/LevelButton.svg"
            pressedSprite: "Art/Hud/LevelButtonPressed.svg"
            // The bar's track and its fill, hidden at the top level.
            Item {
                id: levelPill
                property bool boosted: false
                anchors.fill: parent
                Item {
                    id: levelFill
                    property real fill: 0
                    anchors.fill: parent
                    anchors.margins: 4
                    // The bar is as long as the share it shows: below its own height the rounded end is cut there
                    // instead of standing as a whole round blob.
                    Item {
                        width: parent.width * levelFill.fill
                        height: parent.height
                        visible: levelFill.fill > 0
                        clip: true
                        Rectangle {
                            width: Math.max(height, parent.width)
                            height: parent.height
                            radius: height / 2
                            gradient: Gradient {
                                GradientStop { position: 0.0; color: levelPill.boosted ? "#ffcf6b" : "#7fd37a" }
                                GradientStop { position: 1.0; color: levelPill.boosted ? "#e0831f" : "#3e9b4a" }
                            }
                        }
                    }
                }
            }
            Label {
                id: levelLabel
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: 44
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.captionSize - 4
                style: Text.Outline; styleColor: "#88000000"
                text: ""
            }
            Image {
                id: levelStar
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: -14
                source: Qt.resolvedUrl("../../Art/Hud/Star.svg")
                sourceSize.width: 52
                sourceSize.height: 52
            }
        }
        // The booster's time left, beside the level it raises.
        Rectangle {
            id: boostTab
            visible: boostTime.visible
            anchors.left: levelPress.right
            anchors.leftMargin: 14 + Theme.spacing / 2
            anchors.verticalCenter: levelPress.verticalCenter
            width: boostTime.implicitWidth + Theme.spacing * 2
            height: 30
            radius: 10
            color: "#cc3a2410"
            border.color: "#ffc766"
            border.width: 2
        }
        Label {
            id: boostTime
            visible: false
            anchors.centerIn: boostTab
            wrapMode: Text.NoWrap
            color: "#ffe1a8"
            font.pixelSize: Theme.captionSize - 4
            text: ""
        }
        Label {
            id: gained
            x: levelPress.x + 80
            y: levelPress.y + 40
            wrapMode: Text.NoWrap
            color: "white"
            font.pixelSize: Theme.captionSize
            style: Text.Outline; styleColor: Theme.goldDark
            text: ""
        }
    }

    Item {
        id: logoMark
        property bool condolences: false
        // Between the player and the balances, and only where it fits.
        anchors.left: profileGroup.right
        anchors.right: balances.left
        y: 14
        height: 76
        Label {
            id: logoText
            visible: logoMark.width >= implicitWidth + 2 * Theme.spacing
            anchors.centerIn: parent
            wrapMode: Text.NoWrap
            font.pixelSize: 46
            font.letterSpacing: 1
            color: logoMark.condolences ? Theme.textMuted : Theme.goldLight
            style: Text.Raised; styleColor: logoMark.condolences ? "#88000000" : Theme.goldDark
            text: "Quadrel"
        }
    }

    Row {
        id: balances
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: 12
        spacing: Theme.spacing

        // The store, with a ribbon that names what it offers now. From time to time the button bounces; while the
        // offer wall multiplies its rewards the ribbon takes its promotion form, green and glowing.
        Item {
            width: 124; height: 80
            UiButton {
                id: store
                property bool promoEnabled: false
                property bool bouncing: false
                // Through a bounce the button is painted once into a picture, which each step copies scaled: drawn
                // anew at every scale, its caption's glyphs were rendered again at each step. A new picture is painted
                // only for the drawing after the one that makes it, and shows nothing in that first drawing: it is
                // made while the button itself draws the first swing (`picturing`), and stands in for the button from
                // the second swing (`copied`) to the end, through the swings' passes through rest.
                property bool picturing: false
                property bool copied: false
                anchors.fill: parent
                textSize: Theme.captionSize
                sprite: "Art/Buttons/Red.svg"
                pressedSprite: "Art/Buttons/RedPressed.svg"
            }
            Loader {
                id: storePicture
                objectName: "storePicture"
                active: store.picturing
                // Out of the drawing while it holds nothing, where every drawing of the screen would walk it.
                visible: active
                anchors.fill: store
                scale: store.scale
                sourceComponent: ShaderEffectSource {
                    sourceItem: store
                    hideSource: store.copied
                    smooth: true
                }
            }
            Rectangle {
                id: ribbon
                visible: !store.promoEnabled
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 10
                width: Math.max(parent.width - 8, ribbonLabel.implicitWidth + Theme.spacing)
                height: 26
                radius: 8
                color: Theme.gold
                border.color: Theme.goldDark
                border.width: 2
                Label {
                    id: ribbonLabel
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    color: Theme.textDark
                    style: Text.Normal
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    font.pixelSize: Theme.captionSize - 8
                    text: ""
                }
            }
            Rectangle {
                id: promoRibbon
                visible: store.promoEnabled
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 12
                width: Math.max(parent.width, promoRibbonLabel.implicitWidth + Theme.spacing)
                height: 30
                radius: 9
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#8ff07a" }
                    GradientStop { position: 1.0; color: "#2f9a3c" }
                }
                border.color: Theme.ivory
                border.width: 2
                // The glow brightens with each bounce of the button.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -4
                    z: -1
                    radius: parent.radius + 4
                    color: "transparent"
                    border.color: "#ffe98a"
                    border.width: 3
                    opacity: store.bouncing ? 0.95 : 0.45
                }
                Label {
                    id: promoRibbonLabel
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    anchors.rightMargin: 6
                    style: Text.Outline; styleColor: "#aa1d5a24"
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    font.pixelSize: Theme.captionSize - 6
                    text: ""
                }
            }
        }
        Item {
            id: chipsGroup
            width: 222; height: 80
            CurrencyPill { anchors.fill: parent; icon: "Art/Hud/Chip.svg" }
            UiButton {
                id: chipsPlus
                anchors.fill: parent
                sprite: ""
                pressedSprite: ""
                Image {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    source: Qt.resolvedUrl("../../Art/Hud/Plus.svg")
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
            }
            Label {
                id: chipsLabel
                anchors.fill: parent
                // A little air between the amount and the chip and plus pictures on either side.
                anchors.leftMargin: 74
                anchors.rightMargin: 46
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                font.pixelSize: Theme.captionSize + 4
                text: ""
            }
        }
        Item {
            id: ticketsGroup
            property real arenaOffset: 0
            transform: Translate { x: ticketsGroup.arenaOffset }
            width: 150; height: 80
            CurrencyPill { anchors.fill: parent; icon: "Art/Hud/Ticket.svg" }
            UiButton {
                id: ticketsPlus
                anchors.fill: parent
                sprite: ""
                pressedSprite: ""
                Image {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    source: Qt.resolvedUrl("../../Art/Hud/Plus.svg")
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
            }
            Label {
                id: ticketsLabel
                anchors.fill: parent
                anchors.leftMargin: 68
                anchors.rightMargin: 42
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                font.pixelSize: Theme.captionSize + 4
                text: ""
            }
        }
        Item {
            id: vipGroup
            property real arenaOffset: 0
            transform: Translate { x: vipGroup.arenaOffset }
            width: 158; height: 80
            UiButton {
                id: vipPress
                anchors.fill: parent
                sprite: ""
                pressedSprite: ""
            }
            TintedImage {
                id: badge
                property int grade: 0
                readonly property var gradeColours: ["#d8925a", "#f2c14e", "#dfe6ec", "#4fcf8a", "#a6e4fa", "#e2566e", "#5d95ea"]
                visible: false
                width: 68; height: 76
                anchors.verticalCenter: parent.verticalCenter
                source: Qt.resolvedUrl("../../Art/Hud/VipShield.svg")
                color: gradeColours[Math.max(0, Math.min(gradeColours.length - 1, grade))]
            }
            Rectangle {
                id: vipBar
                property real fill: 0
                property Item label: vipLabel
                anchors.left: parent.left
                anchors.leftMargin: 60
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 36
                radius: 18
                color: "#66000000"
                border.color: "#88f8dc85"
                border.width: 2
                Item {
                    x: 4; y: 4
                    height: parent.height - 8
                    width: (parent.width - 8) * vipBar.fill
                    visible: vipBar.fill > 0
                    clip: true
                    Rectangle {
                        width: Math.max(height, parent.width)
                        height: parent.height
                        radius: height / 2
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Theme.goldLight }
                            GradientStop { position: 1.0; color: Theme.gold }
                        }
                    }
                }
                Label {
                    id: vipLabel
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 8
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                    font.pixelSize: Theme.captionSize - 4
                    style: Text.Outline; styleColor: "#88000000"
                    text: ""
                }
            }
        }
    }
}
