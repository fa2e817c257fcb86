import QtQuick
import Widgets

// The frame of a panel of the ads debug menu: a dark rounded card with a gold rim and a title.
Rectangle {
    id: frame
    property string title: ""
    default property alias content: body.data
    radius: 16
    color: "#142a20"
    border.color: Theme.goldDark
    border.width: 3
    Text {
        id: heading
        x: 20
        y: 10
        visible: frame.title.length > 0
        text: frame.title
        textFormat: Text.PlainText
        color: Theme.goldLight
        font.family: Theme.fontFamily
        font.weight: Theme.fontWeight
        font.pixelSize: 26
    }
    Item {
        id: body
        x: 20
        y: frame.title.length > 0 ? 50 : 16
        width: parent.width - 40
        height: parent.height - y - 16
    }
}
