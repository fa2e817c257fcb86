import QtQuick
import Widgets

// The race's rules: a title and the rules, which scroll under the finger, on a panel over the lobby.
Item {
    id: rules
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item titleText: title
    property Item rulesText: text
    property Item rulesScroller: scroller
    property Item closeButton: close
    width: 1334
    height: 750

    Backdrop {}
    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        anchors.centerIn: parent
        width: 1000
        // The rules scroll, so a short screen takes a shorter panel with felt above and below it.
        height: Math.min(640, rules.height - 60)
        Label {
            id: title
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 200
            font.pixelSize: Theme.headingSize
            color: Theme.goldLight
        }
        Flickable {
            id: scroller
            anchors.top: title.bottom
            anchors.topMargin: Theme.spacing
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentWidth: width
            contentHeight: text.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Label {
                id: text
                width: scroller.width
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                font.pixelSize: Theme.captionSize + 4
                elide: Text.ElideNone
            }
        }
        UiButton {
            id: close
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.spacing * 2
            anchors.topMargin: -Theme.spacing * 2
            width: Theme.touchTarget + 24
            height: Theme.touchTarget + 24
            sprite: "Art/Buttons/Red.svg"
            pressedSprite: "Art/Buttons/RedPressed.svg"
            icon: "Art/Icons/Close.svg"
        }
    }
}
