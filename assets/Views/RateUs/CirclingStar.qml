import QtQuick

// One of the stars that circle over the rating prompt.
Image {
    width: 80
    height: 80
    source: Qt.resolvedUrl("../../Art/RateUs/StarLit.svg")
    sourceSize.width: 80
}
