import QtQuick

// The chips' fly-in, into the top bar's chip counter.
CurrencyFlyIn { targetX: 850; targetY: 52 }
