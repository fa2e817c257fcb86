import QtQuick

// The holder of the table's flying gift pictures; it draws nothing itself.
Item {
    width: 1
    height: 1
}
