import QtQuick

// A gift picture on its way across the table, fitted into one world unit.
Item {
    property string source: ""
    property Item flyingGiftPicture: picture
    width: 100
    height: 100

    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 128
        source: parent.source.length > 0 ? Qt.resolvedUrl("../../" + parent.source) : ""
    }
}
