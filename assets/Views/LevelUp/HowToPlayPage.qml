import QtQuick
import Widgets

// One page of the rules: a heading and its text. Only the page in view and its neighbours draw their content.
Item {
    id: page
    property bool active: false
    property Item pageTitle: heading
    property Item pageText: body
    width: 1040
    height: 470

    Item {
        anchors.fill: parent
        visible: page.active
        Label {
            id: heading
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 64
            color: Theme.gold
            font.pixelSize: Theme.headingSize - 8
            text: ""
        }
        Label {
            id: body
            anchors.top: heading.bottom
            anchors.topMargin: Theme.spacing
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.spacing * 3
            anchors.rightMargin: Theme.spacing * 3
            verticalAlignment: Text.AlignTop
            lineHeight: 1.15
            font.pixelSize: Theme.bodySize - 4
            elide: Text.ElideNone
            text: ""
        }
    }
}
