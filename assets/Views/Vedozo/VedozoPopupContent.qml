import QtQuick
import Widgets

// One content of the race popup: its picture, what it offers, and its button with a title or a price. The countdown
// and the big-prize text show when the content asks for them; the purchased mark replaces the title once bought.
Item {
    id: content
    property Item contentImage: picture
    property Item contentDescription: description
    property Item buttonTitle: title
    property Item remainingTimeHolder: timeHolder
    property Item remainingTimeText: time
    property Item rewardMultiplyText: bigPrize
    property Item button: buy
    property Item purchasedImage: purchased
    implicitWidth: 520
    implicitHeight: 470

    Pill {
        anchors.fill: parent
        radius: Theme.panelRadius - 12
        color: "#33000000"
        borderColor: "#55f8dc85"
        borderWidth: 2
    }
    Image {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing
        sourceSize.height: 130
        fillMode: Image.PreserveAspectFit
    }
    Rectangle {
        id: bigPrizeBack
        visible: bigPrize.visible
        anchors.centerIn: bigPrize
        width: bigPrize.implicitWidth + Theme.spacing * 2
        height: bigPrize.implicitHeight + Theme.spacing / 2
        radius: height / 2
        color: Theme.goldDark
        border.color: Theme.goldLight
        border.width: 3
    }
    Label {
        id: bigPrize
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        anchors.topMargin: -Theme.spacing
        font.pixelSize: Theme.captionSize
        color: Theme.ivory
        wrapMode: Text.NoWrap
    }
    Label {
        id: description
        anchors.top: picture.bottom
        anchors.topMargin: Theme.spacing * 1.5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing
        anchors.bottom: timeHolder.top
        font.pixelSize: Theme.captionSize + 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
    }
    Row {
        id: timeHolder
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: buy.top
        anchors.bottomMargin: Theme.spacing / 2
        height: 40
        spacing: Theme.spacing / 2
        Image { source: "../../Art/Vured/Clock.svg"; sourceSize.height: 36; anchors.verticalCenter: parent.verticalCenter }
        Label { id: time; color: Theme.goldLight; font.pixelSize: Theme.bodySize; anchors.verticalCenter: parent.verticalCenter }
    }
    UiButton {
        id: buy
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing
        width: 300
        disabledSprite: "Art/Buttons/Gray.svg"
        Label {
            id: title
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            font.pixelSize: Theme.buttonSize
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            style: Text.Raised; styleColor: "#55000000"
        }
        Image {
            id: purchased
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            source: "../../Art/Icons/Check.svg"
            sourceSize.height: 60
        }
    }
}
