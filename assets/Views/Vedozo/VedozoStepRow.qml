import QtQuick
import Widgets

// One row of the race ladder: a numbered step, or a chest row with the prize that stands after a step. The player's
// frame stands on the row of the current step with the badges of a bought insurance and checkpoint.
Item {
    id: row
    property Item stepImage: stepFace
    property Item stepCountText: count
    property Item chestHolder: chestPlace
    property Item chestImage: chest
    property Item glassObject: glass
    property Item checkpointImage: flag
    property Item tooltipObject: tooltip
    property Item tooltipText: tooltipLabel
    property Item profileView: frame
    property Item profilePicture: picture.image
    property Item insuranceStatusImage: insuranceBadge
    property Item checkpointStatusImage: checkpointBadge
    // A touch on the chest: it shows or hides the prize's tooltip.
    signal chestTouched()
    // Where the step stands, on the ladder's line, which the lobby draws behind the rows.
    readonly property real stepY: 280
    // A row drawn larger takes that much more room along the ladder, so that it overlaps neither its neighbours nor
    // the ladder's end, and it grows about its step, which stays on the line.
    width: face.width * scale
    height: 2 * stepY

    Item {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190
        height: 420
        Image {
            id: stepFace
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: row.stepY - face.height / 2
            source: "../../Art/Vedozo/Step.svg"
            sourceSize.height: 130
        }
        Label {
            id: count
            anchors.centerIn: stepFace
            font.pixelSize: Theme.headingSize
            color: Theme.ivory
            style: Text.Outline; styleColor: Theme.textDark
        }
        Item {
            id: chestPlace
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: stepFace.verticalCenter
            width: 170
            height: 150
            Image {
                id: chest
                anchors.centerIn: parent
                source: "../../Art/Vedozo/Chest.svg"
                sourceSize.height: 130
            }
            Pill {
                id: glass
                anchors.centerIn: parent
                width: 176
                height: 150
                radius: 40
                color: "#3390d0ff"
                borderColor: "#99e6f4ff"
                borderWidth: 3
            }
            // Every tap counts, however quickly it follows the one before; a drag still scrolls the ladder.
            TapHandler {
                onTapped: row.chestTouched()
            }
        }
        Image {
            id: flag
            anchors.bottom: chestPlace.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 44
            source: "../../Art/Vedozo/Flag.svg"
            sourceSize.height: 84
        }
        Item {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: stepFace.top
            anchors.bottomMargin: Theme.spacing
            width: 150
            height: 150
            Rectangle {
                id: rim
                anchors.fill: parent
                radius: 26
                color: Theme.panelBottom
                border.color: Theme.gold
                border.width: 6
            }
            // The player's picture, or the default one without it, cut to the rim's corners.
            RoundPicture {
                id: picture
                anchors.fill: parent
                anchors.margins: 12
                radius: rim.radius - 12
                source: Qt.resolvedUrl("../../Art/Vedozo/Player.svg")
            }
            Image {
                id: insuranceBadge
                // How far the badge has flown up as it goes.
                property real lift: 0
                transform: Translate { y: -insuranceBadge.lift }
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.leftMargin: -22
                anchors.bottomMargin: -22
                source: "../../Art/Vedozo/Shield.svg"
                sourceSize.height: 66
            }
            Image {
                id: checkpointBadge
                // How far the badge has flown up as it goes.
                property real lift: 0
                transform: Translate { y: -checkpointBadge.lift }
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: -22
                anchors.bottomMargin: -22
                source: "../../Art/Vedozo/Flag.svg"
                sourceSize.height: 66
            }
        }
        Rectangle {
            id: tooltip
            anchors.bottom: chestPlace.top
            anchors.bottomMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(200, tooltipLabel.implicitWidth + Theme.spacing * 2)
            height: tooltipLabel.implicitHeight + Theme.spacing
            radius: 18
            color: Theme.ivory
            border.color: Theme.goldDark
            border.width: 3
            Label {
                id: tooltipLabel
                anchors.centerIn: parent
                color: Theme.textDark
                font.pixelSize: Theme.captionSize
                wrapMode: Text.NoWrap
            }
        }
    }
}
