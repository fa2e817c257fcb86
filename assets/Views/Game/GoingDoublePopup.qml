import QtQuick
import Widgets

// The going-double popup: beside each discard stack a strip of the tiles lying under its top. It takes no touches
// itself, so that the table stays playable under it.
Item {
    property bool fillsCanvas: true
    property Item strip0: bottomRight
    property Item strip1: topRight
    property Item strip2: topLeft
    property Item strip3: bottomLeft
    width: 1334
    height: 750

    GoingDoubleStrip { id: bottomRight }
    GoingDoubleStrip { id: topRight }
    GoingDoubleStrip { id: topLeft }
    // The player's own seat stands right of the bottom-left stack, and the pile's count beyond it: that strip runs
    // to the left, into the room there is between the stack and the table's edge.
    GoingDoubleStrip { id: bottomLeft; outward: true; cells: 2 }
}
