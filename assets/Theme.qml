pragma Singleton
import QtQuick

// The one look of the game: colours, type and spacing. Screens take every value from here.
QtObject {
    // The table
    readonly property color felt: "#1f6140"
    readonly property color feltDark: "#123d28"
    readonly property color wood: "#8c5a2b"
    readonly property color woodLight: "#b67d42"
    readonly property color ivory: "#fcf6e8"
    readonly property color ivoryShade: "#eadcb8"

    // Accents and panels
    readonly property color gold: "#e5b34c"
    readonly property color goldLight: "#f8dc85"
    readonly property color goldDark: "#9e701c"
    // Counts and marks on the corner of a button, and the report button of a chat line.
    readonly property color badge: "#d9463a"
    readonly property color panelTop: "#2c5443"
    readonly property color panelBottom: "#193429"
    readonly property color shadow: "#66000000"
    readonly property color backdrop: "#b3081a12"

    // Text
    readonly property color textLight: "#fcf6e8"
    readonly property color textDark: "#3b2914"
    readonly property color textMuted: "#c9d8cc"

    // Type: one heavy rounded face
    readonly property string fontFamily: "Quicksand"
    readonly property int fontWeight: Font.Bold
    readonly property int headingSize: 46
    readonly property int bodySize: 32
    readonly property int buttonSize: 34
    readonly property int captionSize: 24

    // Spacing and shapes, in canvas units
    readonly property int spacing: 16
    readonly property int touchTarget: 64
    readonly property int buttonHeight: 96
    readonly property int buttonMinWidth: 240
    readonly property int panelRadius: 40
    readonly property int panelBorder: 5
    readonly property int shadowOffset: 10
}
