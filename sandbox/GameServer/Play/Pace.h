#pragma once

#include "Runtime/TimeSpan.h"

namespace Sandbox {

/// How fast a table moves. The defaults feel like people playing; tests take `Instant`.
struct Pace
{
    /// A player's turn, as the discard that ends the turn before it tells the table.
    Runtime::TimeSpan Turn = Runtime::TimeSpan::FromSeconds(25);
    /// The first turn of a hand. The deal names no length, so the client counts it as 25 s whatever `Turn` is; a
    /// table that plays it otherwise takes the turn from a player whose ring still runs.
    Runtime::TimeSpan FirstTurn = Runtime::TimeSpan::FromSeconds(25);
    /// How long a bot looks at its rack before each draw and each discard, on average: each move takes between 0.6
    /// and 1.4 times this, 1.2 s to 2.8 s, so that a bot's turn takes a person's few seconds and the player can read
    /// the table before the turn comes back.
    Runtime::TimeSpan BotThink = Runtime::TimeSpan::FromSeconds(2);
    /// From a table's filling up to its first deal.
    Runtime::TimeSpan FirstHand = Runtime::TimeSpan::FromSeconds(2);
    /// From the end of a hand to the next deal: the result popup stays up for eight seconds.
    Runtime::TimeSpan NextHand = Runtime::TimeSpan::FromSeconds(11);
    /// The countdown after the owner of a private table starts it.
    Runtime::TimeSpan OwnerCountdown = Runtime::TimeSpan::FromSeconds(3);

    /// Hands one after another, as fast as a client at the table can follow them: bots that move within a tenth of a
    /// second, a one-second turn, and the next deal a second after a hand ends. For long sessions in benchmarks; no
    /// table plays so by default.
    static Pace Fast()
    {
        return Pace{.Turn = Runtime::TimeSpan::FromSeconds(1),
                    .FirstTurn = Runtime::TimeSpan::FromSeconds(1),
                    .BotThink = Runtime::TimeSpan::FromSeconds(0.05),
                    .FirstHand = Runtime::TimeSpan::FromSeconds(0.5),
                    .NextHand = Runtime::TimeSpan::FromSeconds(1),
                    .OwnerCountdown = Runtime::TimeSpan::Zero()};
    }

    static Pace Instant()
    {
        return Pace{.BotThink = Runtime::TimeSpan::Zero(),
                    .FirstHand = Runtime::TimeSpan::Zero(),
                    .NextHand = Runtime::TimeSpan::Zero(),
                    .OwnerCountdown = Runtime::TimeSpan::Zero()};
    }
};

} // namespace Sandbox
