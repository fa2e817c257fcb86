import QtQuick
import Quadrel.Platform
import Widgets
import "../Lobby"

// The new VIP grade: its name and advantages under the grade's badge, which turns in a glow until the popup closes
// and it flies home to the top bar.
Item {
    id: root
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item canvasGroup: content
    property Item gradeImageParent: spot
    property Item gradeNameText: gradeName
    property Item titleText: title
    property Item closeButton: close
    property Item badge: flyingBadge
    property Item advantage0: a0.value
    property Item advantage1: a1.value
    property Item advantage2: a2.value
    property Item advantage3: a3.value
    property Item advantage4: a4.value
    property Item advantage5: a5.value
    property Item advantageCaption0: a0.caption
    property Item advantageCaption1: a1.caption
    property Item advantageCaption2: a2.caption
    property Item advantageCaption3: a3.caption
    property Item advantageCaption4: a4.caption
    property Item advantageCaption5: a5.caption
    width: 1334
    height: 750

    MouseArea { anchors.fill: parent }
    Item {
        id: content
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.backdrop }
        // Laid out at the reference size; a short screen shrinks it.
        FittedStage {
            height: 750
            PopupFrame {
                id: frame
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 60
                width: 1000
                height: 410
                Label {
                    id: title
                    anchors.top: parent.top
                    anchors.topMargin: 62
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 40
                    color: Theme.textMuted
                    font.pixelSize: Theme.captionSize
                    wrapMode: Text.NoWrap
                    text: ""
                }
                Label {
                    id: gradeName
                    anchors.top: title.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 56
                    color: Theme.goldLight
                    font.pixelSize: Theme.headingSize - 4
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 20
                    wrapMode: Text.NoWrap
                    text: ""
                }
                Grid {
                    anchors.top: gradeName.bottom
                    anchors.topMargin: Theme.spacing
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 2
                    columnSpacing: 44
                    rowSpacing: 4
                    VipAdvantageRow { id: a0; width: 420; height: 44 }
                    VipAdvantageRow { id: a1; width: 420; height: 44 }
                    VipAdvantageRow { id: a2; width: 420; height: 44 }
                    VipAdvantageRow { id: a3; width: 420; height: 44 }
                    VipAdvantageRow { id: a4; width: 420; height: 44 }
                    VipAdvantageRow { id: a5; width: 420; height: 44 }
                }
            }
            // Where the badge stands while the popup is open.
            Item {
                id: spot
                anchors.horizontalCenter: frame.horizontalCenter
                anchors.verticalCenter: frame.top
                anchors.verticalCenterOffset: -20
                width: 150; height: 150
            }
            UiButton {
                id: close
                width: 300
                anchors.horizontalCenter: frame.horizontalCenter
                anchors.verticalCenter: frame.bottom
                icon: "Art/Icons/Check.svg"
            }
        }
    }

    // The grade's badge: a glow behind, and a shield that turns about its upright axis.
    Item {
        id: flyingBadge
        property int grade: 0
        property real glow: 0
        property real turn: 0
        readonly property var gradeColours: ["#d8925a", "#f2c14e", "#dfe6ec", "#4fcf8a", "#a6e4fa", "#e2566e", "#5d95ea"]
        visible: false
        width: 150; height: 150
        transformOrigin: Item.Center
        // A soft glow: rings of light that fade outwards.
        Repeater {
            model: 4
            delegate: Rectangle {
                anchors.centerIn: parent
                width: flyingBadge.width * (1.0 + 0.3 * index); height: width
                radius: width / 2
                color: Theme.goldLight
                opacity: flyingBadge.glow * (0.32 - 0.07 * index)
            }
        }
        TintedImage {
            anchors.centerIn: parent
            width: parent.width * 0.9; height: parent.height
            source: Qt.resolvedUrl("../../Art/Hud/VipShield.svg")
            color: flyingBadge.gradeColours[Math.max(0, Math.min(flyingBadge.gradeColours.length - 1, flyingBadge.grade))]
            transform: Scale {
                origin.x: width / 2
                // Edge-on at a quarter turn, never mirrored.
                xScale: Math.max(0.08, Math.abs(Math.cos(flyingBadge.turn * Math.PI / 180)))
            }
        }
    }
}
