import QtQuick
import Widgets

// Text in the game's face. C++ fills it through SetPlainText or SetMarkup; what players or servers wrote is never
// read as markup.
Text {
    color: Theme.textLight
    font.family: Theme.fontFamily
    font.weight: Theme.fontWeight
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
