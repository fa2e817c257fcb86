import QtQuick
import Quadrel.Platform

// A soft pool of light on the felt: a translucent stadium, painted once into a picture at the window's own pixels
// and copied as it stands. A translucent rounded Rectangle is painted in pieces by the software renderer, whose
// overlaps show as a bright seam down the felt; a shape path is painted whole, but again at every frame that touches
// it; and a picture drawn smoothed or scaled spreads every repaint over it across the renderer's threads.
RoundedPanel {
    color: "#16ffffff"
    radius: Math.min(width, height) / 2
}
