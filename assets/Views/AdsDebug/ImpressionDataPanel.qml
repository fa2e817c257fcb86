import QtQuick
import Widgets

// The details and the revenue of the last banner or full-screen impression, in fields that can be copied.
DebugFrame {
    id: panel
    title: "Impression data"
    property Item closeButton: close
    property Item impressionIdField: impressionId.field
    property Item adUnitIdField: adUnitId.field
    property Item slotNameField: slotName.field
    property Item slotTypeField: slotType.field
    property Item creativeTypeField: creativeType.field
    property Item lineItemField: lineItem.field
    property Item creativeIdField: creativeId.field
    property Item providerIdField: providerId.field
    property Item networkField: network.field
    property Item attemptDateField: attemptDate.field
    property Item adGroupIdField: adGroupId.field
    property Item revenueField: revenue.field
    property Item currencyTypeField: currencyType.field
    property Item countryCodeField: countryCode.field
    visible: false

    component Entry: Column {
        id: entry
        property string name: ""
        property alias field: input
        width: parent ? (parent.width - 24) / 3 : 0
        spacing: 2
        DebugText { text: entry.name; color: Theme.textMuted; font.pixelSize: 18; width: parent.width }
        DebugField { id: input; width: parent.width; implicitHeight: 44 }
    }

    DebugButton { id: close; text: "Close"; anchors.right: parent.right; y: -44 }
    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            width: parent.width
            columns: 3
            columnSpacing: 12
            rowSpacing: 8
            Entry { id: impressionId; name: "Impression id" }
            Entry { id: adUnitId; name: "Ad unit id" }
            Entry { id: slotName; name: "Slot name" }
            Entry { id: slotType; name: "Slot type" }
            Entry { id: creativeType; name: "Creative type" }
            Entry { id: lineItem; name: "Line item" }
            Entry { id: creativeId; name: "Creative id" }
            Entry { id: providerId; name: "Provider id" }
            Entry { id: network; name: "Network" }
            Entry { id: attemptDate; name: "Attempt date" }
            Entry { id: adGroupId; name: "Ad group id" }
            Entry { id: revenue; name: "Revenue" }
            Entry { id: currencyType; name: "Currency type" }
            Entry { id: countryCode; name: "Country code" }
        }
    }
}
