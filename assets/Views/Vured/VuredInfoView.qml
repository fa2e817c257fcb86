import QtQuick
import Widgets

// The rules of the Vured mode, one bullet to a rule, in a scrolling panel. While more rules lie below, the foot of
// the list fades into the panel and a bar at the right shows how far it has scrolled.
VuredPage {
    id: page
    titleTerm: "vured_rules_title"
    property Item infoText: rules
    property Item infoScroller: scroller

    PopupFrame {
        anchors.fill: parent
        Flickable {
            id: scroller
            readonly property bool scrolls: contentHeight > height
            anchors.fill: parent
            anchors.margins: Theme.spacing * 2
            clip: true
            contentHeight: rules.paintedHeight
            boundsBehavior: Flickable.StopAtBounds
            Label {
                id: rules
                width: scroller.width - (scroller.scrolls ? bar.width + Theme.spacing : 0)
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                font.pixelSize: Theme.captionSize + 2
                textFormat: Text.RichText
                elide: Text.ElideNone
                text: ""
            }
        }
        Rectangle {
            id: fade
            // The panel's own colour where the list ends, so that the fade meets it without a seam.
            readonly property real depth: parent.height > 0 ? scroller.y / parent.height + scroller.height / parent.height : 1
            readonly property color felt: Qt.rgba(Theme.panelTop.r + (Theme.panelBottom.r - Theme.panelTop.r) * depth,
                                                  Theme.panelTop.g + (Theme.panelBottom.g - Theme.panelTop.g) * depth,
                                                  Theme.panelTop.b + (Theme.panelBottom.b - Theme.panelTop.b) * depth, 1)
            anchors.left: scroller.left
            anchors.right: scroller.right
            anchors.rightMargin: bar.width + Theme.spacing
            anchors.bottom: scroller.bottom
            height: 72
            visible: scroller.scrolls
            opacity: scroller.atYEnd ? 0 : 1
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(fade.felt.r, fade.felt.g, fade.felt.b, 0) }
                GradientStop { position: 1.0; color: fade.felt }
            }
        }
        Rectangle {
            id: bar
            anchors.right: scroller.right
            anchors.top: scroller.top
            anchors.bottom: scroller.bottom
            width: 10
            radius: width / 2
            color: "#33f8dc85"
            visible: scroller.scrolls
            Rectangle {
                width: parent.width
                radius: width / 2
                color: Theme.gold
                height: Math.max(40, parent.height * scroller.visibleArea.heightRatio)
                y: Math.min(parent.height - height, parent.height * scroller.visibleArea.yPosition)
            }
        }
    }
}
