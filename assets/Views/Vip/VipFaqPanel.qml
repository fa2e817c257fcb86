import QtQuick
import Quadrel.Platform
import Widgets

// One grade of the VIP questions: its badge, name and threshold, and its six advantages; the player's own grade
// is lit.
Item {
    id: panel
    property int grade: 0
    property bool active: false
    property Item gradeNameText: name
    property Item activeText: status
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
    readonly property var gradeColours: ["#d8925a", "#f2c14e", "#dfe6ec", "#4fcf8a", "#a6e4fa", "#e2566e", "#5d95ea"]
    width: 1160
    height: 230

    Rectangle {
        anchors.fill: parent
        radius: 30
        border.color: panel.active ? Theme.goldLight : Theme.gold
        border.width: panel.active ? 6 : 3
        color: panel.active ? "#2f5c46" : "#1c3a2c"
    }
    TintedImage {
        x: 24; y: 28
        width: 140; height: 156
        source: Qt.resolvedUrl("../../Art/Hud/VipShield.svg")
        color: panel.gradeColours[Math.max(0, Math.min(panel.gradeColours.length - 1, panel.grade))]
    }
    Label {
        id: name
        x: 190; y: 14
        width: 520; height: 48
        horizontalAlignment: Text.AlignLeft
        color: Theme.goldLight
        font.pixelSize: Theme.bodySize
        wrapMode: Text.NoWrap
        text: ""
    }
    Label {
        id: status
        x: 720; y: 14
        width: 410; height: 48
        horizontalAlignment: Text.AlignRight
        color: panel.active ? "#7fd37a" : Theme.ivory
        font.pixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        text: ""
    }
    Grid {
        x: 190; y: 70
        columns: 2
        columnSpacing: 60
        rowSpacing: 2
        VipAdvantageRow { id: a0; width: 420; height: 46 }
        VipAdvantageRow { id: a1; width: 420; height: 46 }
        VipAdvantageRow { id: a2; width: 420; height: 46 }
        VipAdvantageRow { id: a3; width: 420; height: 46 }
        VipAdvantageRow { id: a4; width: 420; height: 46 }
        VipAdvantageRow { id: a5; width: 420; height: 46 }
    }
}
