import QtQuick
import Widgets

// A line of text of the ads debug menu, drawn as it stands.
Text {
    textFormat: Text.PlainText
    color: Theme.textLight
    font.family: Theme.fontFamily
    font.pixelSize: 22
    elide: Text.ElideRight
}
