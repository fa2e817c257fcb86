import QtQuick
import Widgets

// One weekly list: its title and icon over the ranked rows. The player's own row, when it is scrolled out of sight
// or cut at an edge, is pinned over the list's top or bottom.
Item {
    id: panel
    property alias title: caption
    property alias icon: titleIcon
    property alias rows: entries
    property Item list: listView
    property Item header: headerRow
    property Item footer: footerRow
    property Item empty: emptyText
    // A row is a quarter of 64 % of the height below the title, less 2; the list takes 95 % of the width.
    readonly property real rowHeight: body.height * 0.64 / 4 - 2
    readonly property real rowPitch: rowHeight + listView.spacing
    property var pinned: ({})
    width: 410
    height: 430

    function clearRows() { entries.clear() }
    function appendRow(row) { entries.append(row) }
    function setPicture(index, source) { entries.setProperty(index, "picture", source) }
    function setPinned(row) { pinned = row }
    function setPinnedPicture(source) {
        var row = pinned
        row.picture = source
        pinned = row
    }

    ListModel { id: entries }

    Row {
        height: 44
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Image {
            id: titleIcon
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            sourceSize: Qt.size(72, 72)
            source: ""
        }
        Label {
            id: caption
            width: Math.min(implicitWidth, panel.width - 44)
            height: 44
            color: Theme.goldLight
            font.pixelSize: Theme.captionSize
            wrapMode: Text.NoWrap
            text: ""
        }
    }
    Rectangle {
        id: body
        y: 50
        width: parent.width
        height: parent.height - 50
        radius: 20
        color: Theme.shadow

        ListView {
            id: listView
            // The pinned rows lie over its top and bottom rows.
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: parent.width * 0.95
            height: parent.height - 24
            clip: true
            spacing: 2
            model: entries
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            delegate: Top25Row {
                width: ListView.view.width
                height: panel.rowHeight
                rank: model.rank
                tier: model.tier
                name: model.name
                score: model.score
                scoreIcon: model.scoreIcon
                picture: model.picture
                initial: model.initial
                own: model.own
                even: index % 2 === 0
            }
        }
        Label {
            id: emptyText
            anchors.centerIn: parent
            width: parent.width - 40
            visible: entries.count === 0
            color: Theme.textMuted
            font.pixelSize: Theme.captionSize
            text: ""
        }
        Top25Row {
            id: headerRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: listView.width - 18
            height: panel.rowHeight
            visible: false
            own: true
            rank: panel.pinned.rank || 0
            tier: panel.pinned.tier || 0
            name: panel.pinned.name || ""
            score: panel.pinned.score || ""
            scoreIcon: panel.pinned.scoreIcon || 11
            picture: panel.pinned.picture || ""
            initial: panel.pinned.initial || ""
        }
        Top25Row {
            id: footerRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 12
            width: listView.width - 18
            height: panel.rowHeight
            visible: false
            own: true
            rank: panel.pinned.rank || 0
            tier: panel.pinned.tier || 0
            name: panel.pinned.name || ""
            score: panel.pinned.score || ""
            scoreIcon: panel.pinned.scoreIcon || 11
            picture: panel.pinned.picture || ""
            initial: panel.pinned.initial || ""
        }
    }
}
