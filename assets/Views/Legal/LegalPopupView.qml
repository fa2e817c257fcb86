import QtQuick
import Widgets

// The terms of service and privacy policy popup over a dimmed screen: a title, the message with the two documents'
// links and the accept button; or, in its place, the parent company's privacy notice with a link to it.
Item {
    id: popup
    property bool fillsCanvas: true
    property bool takesAllInput: true
    property bool hasOpenCloseAnim: true
    property Item legalPopup: regular
    property Item kestalLegalPp: notice
    property Item titleText: title
    property Item messageText: message
    property Item acceptButton: accept
    property Item linkButton: link
    property Item closeButton: close
    property Item noticeText: noticeMessage
    property Item noticeTitleText: noticeTitle
    width: 1334
    height: 750

    Backdrop {}
    PopupFrame {
        id: frame
        anchors.centerIn: parent
        width: 860
        height: 520
        Item {
            id: regular
            anchors.fill: parent
            Label {
                id: title
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                color: Theme.gold
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Label {
                id: message
                anchors.top: title.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: accept.top
                anchors.bottomMargin: Theme.spacing
                linkColor: Theme.goldLight
                text: ""
            }
            UiButton {
                id: accept
                width: 360
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        Item {
            id: notice
            anchors.fill: parent
            visible: false
            Label {
                id: noticeTitle
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                color: Theme.gold
                font.pixelSize: Theme.headingSize
                text: ""
            }
            Label {
                id: noticeMessage
                anchors.top: noticeTitle.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: link.top
                anchors.bottomMargin: Theme.spacing
                text: ""
            }
            UiButton {
                id: link
                width: 420
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
    UiButton {
        id: close
        visible: false
        width: Theme.buttonHeight
        implicitWidth: Theme.buttonHeight
        anchors.horizontalCenter: frame.right
        anchors.verticalCenter: frame.top
        sprite: "Art/Buttons/Red.svg"
        pressedSprite: "Art/Buttons/RedPressed.svg"
        icon: "Art/Icons/Close.svg"
    }
}
