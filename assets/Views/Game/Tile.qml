import QtQuick
import Quadrel.Platform
import Widgets

// One tile: ivory face with a large numeral in its colour, the fake joker's star, or the green back; the wild tile,
// which the rack shows by its back, wears a gold frame and a gold star on that back, so that it never passes for a
// tile of the pile; a Vured tile of the timed mode wears a gold rim and a star in its corner. A soft shadow lies under
// the tile, and its darker ivory edge shows below the face like a real tile's depth; the marks are drawn over the
// face: the tile that came into the rack last, a tile that would join a set on the table, the handle by which a whole
// set is picked up. A covered tile, which lies under another just like it, draws no face: the one above hides it. Its
// shadow and edge still show, as they add to those of the tiles above. C++ sets the looks (`number`, `colorIndex`,
// `back`, `wild`, `fakeJoker`, `selected`, `picked`, `joinable`, `pick`, `vured`, `covered`); the tile is drawn whole
// as one picture, shared by the tiles that look alike.
TilePicture {
    id: tile
    property int colorIndex: 0
    readonly property var inks: ["#c8322a", "#2459b8", "#23201c", "#e0a012", "#7a3fb0"]
    width: 136
    height: 184
    ink: inks[Math.max(0, Math.min(4, colorIndex))]
    ivory: Theme.ivory
    ivoryShade: Theme.ivoryShade
    gold: Theme.gold
    goldLight: Theme.goldLight
    goldDark: Theme.goldDark
    fontFamily: Theme.fontFamily
}
