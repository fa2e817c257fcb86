import QtQuick
import QtQuick.Shapes
import Widgets

// One fortune wheel: fifteen prize slots on a disc that turns, a ring of lamps, the pointer on top and the middle
// button. The super skin is purple and gold with lightning behind; the free skin is blue.
Item {
    id: face
    property bool superSkin: false
    property Item wheelCenter: disc
    property Item slotRepeater: slots
    property Item lampRepeater: lamps
    property Item spinButton: button
    property Item spinButtonText: buttonLabel
    property Item glowImage: glow
    property Item maskGroup: mask
    property Item activeCellShine: shine
    property Item indicator: pointer
    property Item wheelTitleImage: title
    property Item prizeMultiplierHolder: doubleBadge
    property Item frontLightning: front
    property Item backLightning: back
    property Item lampLightningAnimObject: lampFlash
    readonly property var slotColours: superSkin ? ["#6d2a84", "#9b3fa8", "#4a1d6b"] : ["#1f6fb2", "#2f92d6", "#185a91"]
    width: 600
    height: 660

    // Lightning behind the super wheel.
    Disc {
        id: back
        visible: face.superSkin
        opacity: 0
        anchors.centerIn: wheel
        width: 640; height: 640
        fillGradient: LinearGradient {
            y2: 640
            GradientStop { position: 0.0; color: "#00b0e0ff" }
            GradientStop { position: 0.5; color: "#88b0e0ff" }
            GradientStop { position: 1.0; color: "#00b0e0ff" }
        }
    }
    Disc {
        id: front
        visible: face.superSkin && width > 1
        anchors.centerIn: wheel
        width: 1; height: 1
        borderColor: "#ccdff4ff"
        borderWidth: 6
    }

    Item {
        id: wheel
        x: (parent.width - 540) / 2
        y: 90
        width: 540; height: 540

        // The rim with its lamps.
        Disc {
            anchors.fill: parent
            borderColor: Theme.goldDark
            borderWidth: 4
            fillGradient: LinearGradient {
                y2: 540
                GradientStop { position: 0.0; color: Theme.goldLight }
                GradientStop { position: 1.0; color: Theme.goldDark }
            }
        }
        Repeater {
            id: lamps
            model: 24
            // Lamp i stands 15 × i degrees round from the top, 255 units out from the middle. Pictures, not rounded
            // rectangles: every lamp shares the two pictures, where each rectangle would keep a picture of its own.
            delegate: Image {
                property bool lit: false
                x: 270 + 255 * Math.sin(index * Math.PI / 12) - 9
                y: 270 - 255 * Math.cos(index * Math.PI / 12) - 9
                width: 18; height: 18
                rotation: index * 15
                source: lit ? "../../Art/Wheel/LampLit.svg" : "../../Art/Wheel/Lamp.svg"
                sourceSize.width: 18; sourceSize.height: 18
            }
        }
        Item {
            id: disc
            anchors.fill: parent
            anchors.margins: 32
            // The slots on the disc, 476 units across: slot i is the 24 degrees centred 24 × i degrees anticlockwise
            // from the top, where 24 × i degrees more bring it under the pointer. One shape for them all, with a
            // path for each of the three colours that every third slot shares.
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "#55ffffff"
                    strokeWidth: 2
                    fillColor: face.slotColours[0]
                    PathSvg { path: "M 238 238 L 188.517 5.201 A 238 238 0 0 1 287.483 5.201 L 238 238" }
                    PathSvg { path: "M 238 238 L 1.304 213.122 A 238 238 0 0 1 31.886 119 L 238 238" }
                    PathSvg { path: "M 238 238 L 141.197 455.424 A 238 238 0 0 1 61.132 397.253 L 238 238" }
                    PathSvg { path: "M 238 238 L 414.868 397.253 A 238 238 0 0 1 334.803 455.424 L 238 238" }
                    PathSvg { path: "M 238 238 L 444.114 119 A 238 238 0 0 1 474.696 213.122 L 238 238" }
                }
                ShapePath {
                    strokeColor: "#55ffffff"
                    strokeWidth: 2
                    fillColor: face.slotColours[1]
                    PathSvg { path: "M 238 238 L 98.107 45.454 A 238 238 0 0 1 188.517 5.201 L 238 238" }
                    PathSvg { path: "M 238 238 L 11.649 311.546 A 238 238 0 0 1 1.304 213.122 L 238 238" }
                    PathSvg { path: "M 238 238 L 238 476 A 238 238 0 0 1 141.197 455.424 L 238 238" }
                    PathSvg { path: "M 238 238 L 464.351 311.546 A 238 238 0 0 1 414.868 397.253 L 238 238" }
                    PathSvg { path: "M 238 238 L 377.893 45.454 A 238 238 0 0 1 444.114 119 L 238 238" }
                }
                ShapePath {
                    strokeColor: "#55ffffff"
                    strokeWidth: 2
                    fillColor: face.slotColours[2]
                    PathSvg { path: "M 238 238 L 31.886 119 A 238 238 0 0 1 98.107 45.454 L 238 238" }
                    PathSvg { path: "M 238 238 L 61.132 397.253 A 238 238 0 0 1 11.649 311.546 L 238 238" }
                    PathSvg { path: "M 238 238 L 334.803 455.424 A 238 238 0 0 1 238 476 L 238 238" }
                    PathSvg { path: "M 238 238 L 474.696 213.122 A 238 238 0 0 1 464.351 311.546 L 238 238" }
                    PathSvg { path: "M 238 238 L 287.483 5.201 A 238 238 0 0 1 377.893 45.454 L 238 238" }
                }
            }
            Repeater {
                id: slots
                model: 15
                // Laid out in the disc's own units, 476 across, without bindings: the amount is centred 152 units
                // above the middle and the icon 216.
                delegate: Item {
                    property Item rewardText: amount
                    property Item rewardIcon: icon
                    width: 476; height: 476
                    rotation: -24 * index
                    Label {
                        id: amount
                        x: 186
                        y: 66
                        width: 104; height: 40
                        // Read along the slot, from the middle out.
                        rotation: -90
                        font.pixelSize: 24
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        wrapMode: Text.NoWrap
                        style: Text.Outline
                        styleColor: "#aa000000"
                        text: ""
                    }
                    Label {
                        id: icon
                        x: 218
                        y: 7
                        width: 40; height: 30
                        font.pixelSize: 26
                        text: ""
                    }
                }
            }
        }
        // The shine over the winning cell, under the pointer.
        Rectangle {
            id: shine
            property real shineY: -50
            visible: mask.opacity > 0
            x: parent.width / 2 - 40
            y: 32 + Math.max(0, Math.min(140, shineY * 0.6))
            width: 80; height: 70
            radius: 20
            color: "#66ffffff"
        }
        Item {
            id: mask
            anchors.fill: parent
            opacity: 0
            Disc {
                anchors.fill: parent
                anchors.margins: 32
                color: "#66000000"
            }
            // The winning cell stays bright.
            Rectangle {
                x: parent.width / 2 - 44
                y: 34
                width: 88; height: 180
                radius: 22
                color: "transparent"
                border.color: Theme.goldLight
                border.width: 5
            }
        }
        Disc {
            id: glow
            anchors.centerIn: parent
            width: 230; height: 230
            color: "#66f8dc85"
        }
        UiButton {
            id: button
            anchors.centerIn: parent
            width: 190; height: 190
            sprite: face.superSkin ? "Art/Lobby/RoundRed.svg" : "Art/Lobby/RoundGold.svg"
            pressedSprite: face.superSkin ? "Art/Lobby/RoundRedPressed.svg" : "Art/Lobby/RoundGoldPressed.svg"
            Label {
                id: buttonLabel
                anchors.fill: parent
                anchors.margins: 22
                font.pixelSize: Theme.captionSize + 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                style: Text.Outline
                styleColor: "#aa3b2914"
                text: ""
            }
        }
        Disc {
            id: lampFlash
            visible: false
            anchors.fill: parent
            borderColor: "#aaffffff"
            borderWidth: 10
        }
    }
    // The pointer, hanging from its pin over the top of the wheel.
    Item {
        id: pointer
        x: parent.width / 2 - 30
        y: 44
        width: 60; height: 84
        transformOrigin: Item.Top
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: Theme.goldDark
                strokeWidth: 3
                fillColor: "#d9453a"
                startX: 4; startY: 10
                PathLine { x: 56; y: 10 }
                PathLine { x: 30; y: 82 }
                PathLine { x: 4; y: 10 }
            }
        }
        Disc { x: 20; y: 4; width: 20; height: 20; color: Theme.goldLight; borderColor: Theme.goldDark; borderWidth: 2 }
    }
    Label {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: parent.width
        height: 60
        color: face.superSkin ? Theme.goldLight : "#bfe6ff"
        font.pixelSize: Theme.headingSize
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        style: Text.Outline
        styleColor: face.superSkin ? "#cc4a1d6b" : "#cc185a91"
        text: ""
    }
    Disc {
        id: doubleBadge
        visible: false
        x: parent.width - 150
        y: 80
        width: 120; height: 120
        rotation: 14
        color: "#d9453a"
        borderColor: Theme.goldLight
        borderWidth: 4
        Label {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: Theme.headingSize
            text: "x2"
        }
    }
}
