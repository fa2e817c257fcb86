import QtQuick
import Widgets

// The menu of every table: the round button at the top left and the panel that slides out under it with the leave,
// settings, feedback and store entries. The HUD that holds it owns `menuOpen` and `menuX`, which its view writes, and
// names the parts to its view.
Item {
    id: tableMenu
    property bool menuOpen: false
    // Where the panel stands; it slides between its closed and open places
    property real menuX: -360
    property Item menuButton: menu
    property Item outsideArea: outside
    property Item menuPanel: panel
    property Item leaveButton: leave
    property Item feedbackButton: feedback
    property Item settingsButton: settings
    property Item buyButton: buy
    property Item turnClock: clock
    // What the back key presses: the menu button, which closes the open menu; nothing while the menu is closed.
    property Item closeButton: menuOpen ? menu : null
    anchors.fill: parent

    // Closes the menu when the player presses beside it
    Item {
        anchors.fill: parent
        visible: tableMenu.menuOpen
        Item { id: outside; anchors.fill: parent }
    }

    // The menu button
    UiButton {
        id: menu
        x: 18; y: 14
        width: 84; height: 84
        implicitWidth: 84
        sprite: "Art/Lobby/RoundGold.svg"
        pressedSprite: "Art/Lobby/RoundGoldPressed.svg"
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            spacing: 7
            rotation: (tableMenu.menuX + 360) / 378 * 90
            Repeater {
                model: 3
                Rectangle { width: 38; height: 6; radius: 3; color: Theme.textDark }
            }
        }
    }

    // The slide-out menu
    Item {
        id: panel
        x: tableMenu.menuX; y: 110
        width: 340; height: entries.height + 2 * Theme.spacing
        visible: x > -width
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 8; anchors.leftMargin: 4
            anchors.rightMargin: -4; anchors.bottomMargin: -8
            radius: 28
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 28
            border.color: Theme.gold; border.width: 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.panelTop }
                GradientStop { position: 1.0; color: Theme.panelBottom }
            }
        }
        Column {
            id: entries
            x: Theme.spacing; y: Theme.spacing
            spacing: Theme.spacing / 2
            UiButton { id: leave; width: 308; height: 84; sprite: "Art/Buttons/Red.svg"; pressedSprite: "Art/Buttons/RedPressed.svg" }
            Item {
                width: 308; height: 84
                UiButton { id: settings; anchors.fill: parent; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            }
            Item {
                width: 308; height: 84
                UiButton { id: feedback; anchors.fill: parent; sprite: "Art/Buttons/Gray.svg"; pressedSprite: "Art/Buttons/GrayPressed.svg" }
            }
            Item {
                width: 308; height: 84
                UiButton { id: buy; anchors.fill: parent }
            }
        }
        // The open menu lies over the player's turn ring: during his own turn it says what the turn has left, on
        // its bottom rim.
        TurnClock {
            id: clock
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
        }
    }
}
