import QtQuick
import Widgets

// The rules of the Vured mode, one bullet to a rule, in a scrolling panel.
VuredPage {
    id: page
    titleTerm: "vured_rules_title"
    property Item infoText: rules
    property Item infoScroller: scroller

    PopupFrame {
        anchors.fill: parent
        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: Theme.spacing * 2
            clip: true
            contentHeight: rules.paintedHeight
            Label {
                id: rules
                width: scroller.width
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                font.pixelSize: Theme.captionSize + 2
                textFormat: Text.RichText
                elide: Text.ElideNone
                text: ""
            }
        }
    }
}
