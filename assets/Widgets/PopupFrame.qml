import QtQuick
import QtQuick.Shapes
import Widgets

// The rounded panel of every popup: a soft shadow, a deep green face with a gold rim and a faint sheen.
Item {
    id: frame
    default property alias content: inside.data
    // Whether the face covers what changes behind it, such as a countdown of the screen beneath, so that it is not
    // drawn again, and a countdown wholly beneath it is written only once the face leaves it. Off unless a popup
    // asks: what lies beneath the face's edge is then drawn in pieces, and a stretched picture there, such as the
    // rack's, takes its end columns a little differently.
    property bool covering: false
    implicitWidth: 760
    implicitHeight: 420

    // Each drawn as one path: the software renderer pieces a rounded rectangle together from corner pictures and
    // straight parts, whose joins show as gaps in the rim once the screen's scale is not whole.
    Pill {
        anchors.fill: parent
        anchors.topMargin: Theme.shadowOffset
        anchors.leftMargin: Theme.shadowOffset / 2
        anchors.rightMargin: -Theme.shadowOffset / 2
        anchors.bottomMargin: -Theme.shadowOffset
        radius: Theme.panelRadius
        color: Theme.shadow
    }
    Pill {
        anchors.fill: parent
        radius: Theme.panelRadius
        borderColor: Theme.gold
        borderWidth: Theme.panelBorder
        covering: frame.covering
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: 0; y2: frame.height
            GradientStop { position: 0.0; color: Theme.panelTop }
            GradientStop { position: 1.0; color: Theme.panelBottom }
        }
        Pill {
            anchors.fill: parent
            anchors.margins: Theme.panelBorder + 4
            radius: Theme.panelRadius - Theme.panelBorder - 4
            borderColor: "#33f8dc85"
            borderWidth: 2
        }
    }
    Item {
        id: inside
        anchors.fill: parent
        anchors.margins: Theme.panelBorder + Theme.spacing * 2
    }
}
