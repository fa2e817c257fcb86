import QtQuick

// The chips' fly-in, into the top bar's chip counter.
CurrencyFlyIn { targetX: width - 484; targetY: 52 }
