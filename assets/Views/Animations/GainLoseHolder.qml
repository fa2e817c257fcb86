import QtQuick
import Widgets

// A seat's four bursts: chips won and lost, tickets won and lost.
Item {
    id: holder
    property Item gainCoin: gainCoinBurst
    property Item loseCoin: loseCoinBurst
    property Item gainTicket: gainTicketBurst
    property Item loseTicket: loseTicketBurst
    width: 240
    height: 160
    visible: false

    GainLoseBurst { id: gainCoinBurst }
    GainLoseBurst { id: loseCoinBurst; gain: false }
    GainLoseBurst { id: gainTicketBurst; ticket: true }
    GainLoseBurst { id: loseTicketBurst; gain: false; ticket: true }
}
