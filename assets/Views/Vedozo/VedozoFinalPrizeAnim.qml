import QtQuick
import Widgets

// The final chest's turn among the popups: the lobby itself plays the chest, so this view shows nothing.
Item {
    width: 1334
    height: 750
}
