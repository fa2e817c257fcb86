import QtQuick
import Widgets

// What the ads SDK's start reported: the mediator, how long it took, the networks and the experiment assignments.
DebugFrame {
    id: panel
    title: "Ad networks"
    property Item closeButton: close
    property Item mediator: mediatorText
    property Item initializationDuration: durationText
    property Item networks: networksText
    property Item dravexAssignments: assignmentsText
    property Item aqEnabled: aqText
    visible: false

    DebugButton { id: close; text: "Close"; anchors.right: parent.right; y: -44 }
    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            width: parent.width
            columns: 2
            columnSpacing: 16
            rowSpacing: 10
            DebugText { text: "Mediator"; color: Theme.textMuted; width: 300 }
            DebugText { id: mediatorText; width: grid.width - 316 }
            DebugText { text: "Initialization duration"; color: Theme.textMuted; width: 300 }
            DebugText { id: durationText; width: grid.width - 316 }
            DebugText { text: "Networks"; color: Theme.textMuted; width: 300 }
            DebugText { id: networksText; width: grid.width - 316; elide: Text.ElideNone; wrapMode: Text.Wrap }
            DebugText { text: "Experiment assignments"; color: Theme.textMuted; width: 300 }
            DebugText { id: assignmentsText; width: grid.width - 316; elide: Text.ElideNone; wrapMode: Text.Wrap }
            DebugText { text: "AQ enabled"; color: Theme.textMuted; width: 300 }
            DebugText { id: aqText; width: grid.width - 316 }
        }
    }
}
