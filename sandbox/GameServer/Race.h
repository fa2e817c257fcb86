#pragma once

#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

/// How the ladder race stands for every player, so that a person or a test can reach each of its states.
struct RaceOptions
{
    /// "open": the race runs now; "upcoming": it starts in `SecondsLeft`; "closed": no race at all.
    std::string Schedule = "open";
    /// Seconds until the race ends (open) or starts (upcoming).
    std::int64_t SecondsLeft = 3 * 24 * 60 * 60;
    /// Where every player's run starts: "not-joined", "climbing", "chest", "chest-choice", "top", "lost", "offers",
    /// "saved" or "checkpoint-used".
    std::string StartState = "not-joined";
    /// Tickets each player holds when first entering the race in this run of the server; absent leaves them.
    std::optional<std::int64_t> Tickets;
    /// From the match-making request to the opponent, or to the time-out with `MatchTimesOut`.
    Runtime::TimeSpan Match = Runtime::TimeSpan::FromSeconds(2);
    bool MatchTimesOut = false;
};

/// One player's run in the race: the server decides every step of it.
struct RaceRun
{
    struct Owned
    {
        int Step = 0;
        bool Used = false;
    };
    struct MiniPrize
    {
        int Step = 0;
        std::string Type;
    };

    int Status = 0;
    int Life = 0;
    int Step = 1;
    /// The chips of the final prize, step prizes added and the multiplier applied.
    std::int64_t FinalChips = 0;
    std::optional<Owned> Insurance;
    std::optional<Owned> Checkpoint;
    std::optional<float> Multiplier;
    std::vector<MiniPrize> MiniPrizes;
    /// The offers standing now.
    bool RetryOffered = false;
    bool InsuranceOffered = false;
    bool CheckpointOffered = false;
    bool MultiplierOffered = false;
    int Joins = 0;
    int Losses = 0;
    int Retries = 0;
    int Insurances = 0;
    /// Whether the start state of the options was applied to this run.
    bool Started = false;
    bool TicketsGiven = false;
};

} // namespace Sandbox
