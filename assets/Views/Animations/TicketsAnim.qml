import QtQuick

// The tickets' fly-in, into the top bar's ticket counter.
CurrencyFlyIn { targetX: width - 294; targetY: 52; particleArt: "Art/GamePopups/Experience.svg" }
