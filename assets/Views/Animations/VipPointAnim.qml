import QtQuick

// The VIP points' fly-in, into the top bar's VIP bar.
CurrencyFlyIn { targetX: width - 84; targetY: 52; particleArt: "Art/GamePopups/Experience.svg"; amountColour: "#7fd3f5" }
