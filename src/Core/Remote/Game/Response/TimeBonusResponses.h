#pragma once

#include "Core/Remote/Game/Response/IResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The time-bonus chest's records: its state at sign-in and the answer to a claim.

/// Present while the chest waits out a cool-down; only its presence counts.
struct DurationBonusWaitFor
{
    std::int64_t Reward = 0;
    int Remaining = 0;

    void MapJson(Platform::JsonFields& json);
};

/// The chest as the sign-in reply sends it.
struct DurationState
{
    struct Phase
    {
        int Reward = 0;
        int Seconds = 0;

        void MapJson(Platform::JsonFields& json);
    };

    int Reward = 0;
    /// Seconds until the chest can be claimed, or until the cool-down ends.
    int Remaining = 0;
    std::optional<std::string> State;
    std::optional<DurationBonusWaitFor> WaitFor;
    std::optional<std::vector<Phase>> Phases;

    void MapJson(Platform::JsonFields& json);
};

/// The phase that follows a claim.
struct NextReward
{
    int Reward = 0;
    /// Seconds of the cool-down when `WaitFor` is present.
    int Remaining = 0;
    std::optional<std::string> State;
    std::optional<DurationBonusWaitFor> WaitFor;

    void MapJson(Platform::JsonFields& json);
};

/// TimeBonus: the answer to a claim of the chest.
struct DurationBonusResponse final : IResponse
{
    bool Result = false;
    int AddedChips = 0;
    /// Absent when the chest stops.
    std::optional<Core::NextReward> Next;

    void MapJson(Platform::JsonFields& json);
};

/// A claim answer of the chest that no message identifier maps to; nothing reads it.
struct TimeBonusClaimResponse final : IResponse
{
    int Chips = 0;
    std::string Result;

    void MapJson(Platform::JsonFields& json);
};

/// A status answer of the chest that no message identifier maps to; nothing reads it.
struct TimeBonusStatusResponse final : IResponse
{
    bool Result = false;
    int AddedChips = 0;
    std::optional<DurationState> NextDurationState;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
