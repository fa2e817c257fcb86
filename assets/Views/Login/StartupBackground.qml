import QtQuick
import Widgets

// What the player sees while the game starts: the felt of the table with the game's name in gold.
Item {
    width: 1334
    height: 750
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.feltDark }
            GradientStop { position: 0.5; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDark }
        }
    }
    Text {
        anchors.centerIn: parent
        text: "Quadrel"
        color: Theme.gold
        style: Text.Raised
        styleColor: Theme.goldDark
        font.family: Theme.fontFamily
        font.weight: Theme.fontWeight
        font.pixelSize: 120
    }
}
