import QtQuick

// One wheel of the wheel screen, in the skin of its kind.
Item {
    property Item freeWheel: free
    property Item superWheel: superFace
    // The shown skin's middle button and disc.
    property Item spinButton: free.visible ? free.spinButton : superFace.spinButton
    property Item wheelCenter: free.visible ? free.wheelCenter : superFace.wheelCenter
    width: 600
    height: 660
    WheelFace { id: free; visible: false }
    WheelFace { id: superFace; superSkin: true; visible: false }
}
