import QtQuick

// Adds a slot of the developer's own to the menu: its kind and its name.
DebugFrame {
    id: panel
    title: "Add a custom ad slot"
    property Item customAdSlotType: kind
    property Item customAdSlotName: name
    property Item addButton: add
    visible: false

    Column {
        width: parent.width
        spacing: 14
        z: 1
        DebugChoice { id: kind; text: "Kind"; implicitWidth: 440; z: 2 }
        DebugField { id: name; hint: "Ad slot name"; width: Math.min(parent.width, 610) }
        DebugButton { id: add; text: "Add"; accent: true }
    }
}
