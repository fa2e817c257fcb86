import QtQuick

// What stands on screen while a link into the game runs its operation: nothing to see, and nothing to press through.
Item {
    property bool fillsCanvas: true
    property bool takesAllInput: true
    width: 1334
    height: 750
}
