import QtQuick
import Widgets

// The rounded panel of every popup: a soft shadow, a deep green face with a gold rim and a faint sheen.
Item {
    id: frame
    default property alias content: inside.data
    implicitWidth: 760
    implicitHeight: 420

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.shadowOffset
        anchors.leftMargin: Theme.shadowOffset / 2
        anchors.rightMargin: -Theme.shadowOffset / 2
        anchors.bottomMargin: -Theme.shadowOffset
        radius: Theme.panelRadius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.panelRadius
        border.color: Theme.gold
        border.width: Theme.panelBorder
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.panelTop }
            GradientStop { position: 1.0; color: Theme.panelBottom }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.panelBorder + 4
            radius: Theme.panelRadius - Theme.panelBorder - 4
            color: "transparent"
            border.color: "#33f8dc85"
            border.width: 2
        }
    }
    Item {
        id: inside
        anchors.fill: parent
        anchors.margins: Theme.panelBorder + Theme.spacing * 2
    }
}
