import QtQuick
import Widgets

// A check box whose `checked` the view writes; `bounce()` plays the press: up to 1.1 and back, 0.2 s each.
Rectangle {
    id: toggle
    property bool checked: false
    width: 76
    height: 76
    radius: 16
    color: toggle.checked ? "#3d9a4a" : Theme.ivory
    border.color: Theme.goldDark
    border.width: 4

    function bounce() {
        press.stop();
        toggle.scale = 1;
        press.start();
    }

    Image {
        anchors.centerIn: parent
        width: 64; height: 64
        source: Qt.resolvedUrl("../../Art/Icons/Check.svg")
        sourceSize.width: 64; sourceSize.height: 64
        visible: toggle.checked
    }
    SequentialAnimation {
        id: press
        NumberAnimation { target: toggle; property: "scale"; to: 1.1; duration: 200; easing.type: Easing.OutBack }
        NumberAnimation { target: toggle; property: "scale"; to: 1; duration: 200; easing.type: Easing.InBack }
    }
}
