import QtQuick
import Widgets

// The race popup: one content, or two side by side, on a gold-rimmed panel over the dimmed lobby.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property Item fadePanel: fade
    property Item contentParent: panel
    property Item panel: panel
    property Item closeButton: close
    property Item firstContent: first
    property Item secondContent: second
    width: 1334
    height: 750

    Rectangle {
        id: fade
        anchors.fill: parent
        color: "#081a12"
        opacity: 0
    }
    PopupFrame {
        id: panel
        anchors.centerIn: parent
        width: contents.width + 2 * (Theme.panelBorder + Theme.spacing * 2)
        height: 470 + 2 * (Theme.panelBorder + Theme.spacing * 2)
        Row {
            id: contents
            anchors.centerIn: parent
            spacing: Theme.spacing * 2
            VedozoPopupContent { id: first }
            VedozoPopupContent { id: second }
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
