import QtQuick
import Quadrel.Platform

// A rounded panel the size of the item: a fill (or a gradient) and an optional rim drawn inside its edge, as a rounded `Rectangle`
// draws its border, with `radius` half the height (a pill) unless set. Drawn as one path: on the software renderer a
// rounded `Rectangle` is put together from corner pictures and straight pieces, whose joins show as thin seams
// through a translucent fill or rim once the screen's scale is not whole. The path is painted once into a picture,
// which every repaint over the panel copies, rather than filled and stroked again each time.
RoundedPanel {
    id: pill
    radius: height / 2
    antialiasing: true
}
