import QtQuick

// The tickets' fly-in, into the top bar's ticket counter.
CurrencyFlyIn { targetX: 1040; targetY: 52; particleArt: "Art/GamePopups/Experience.svg" }
