#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

enum class RewardCenterItemType : std::int32_t {
    StickyItem = 0,
    Chips = 1,
    ChipsAndTickets = 2,
    Vip = 3,
    XpBoost = 4,
    NextStage = 5,
    Tickets = 6,
};

QUADREL_ENUM(RewardCenterItemType, StickyItem, Chips, ChipsAndTickets, Vip, XpBoost, NextStage, Tickets)

enum class RewardCenterItemIconSize : std::int32_t { S = 0, M = 1, L = 2, XL = 3 };

QUADREL_ENUM(RewardCenterItemIconSize, S, M, L, XL)

struct RewardCenterItemRewardCustomModel
{
    /// Chips, tickets, VIP points, or the ticket fee of a next-stage step.
    std::int64_t Value = 0;
    std::int32_t ExpBoostMultiplier = 0;
    /// Seconds.
    std::int64_t ExpBoostDuration = 0;
    std::int64_t ChipsAndTicketsChipsAmount = 0;
    std::int64_t ChipsAndTicketsTicketsAmount = 0;
    RewardCenterItemIconSize IconSize = RewardCenterItemIconSize::S;
    bool operator==(const RewardCenterItemRewardCustomModel&) const = default;
};

/// One step of the ladder, or the sticky reward (step id 0). A value: the empty step is all zero.
struct RewardCenterStageStepModel
{
    std::int32_t StepId = 0;
    RewardCenterItemType RewardType = RewardCenterItemType::StickyItem;
    RewardCenterItemRewardCustomModel Details;
    DateTime CountdownFinishTime;
    /// Sticky reward: it is resting. Experience-boost step: its boost runs.
    bool IsActiveWithCountdown = false;

    /// The tickets of a chips-and-tickets step when `getSecondaryReward`, its chips otherwise; a boost's multiplier
    /// times 100.
    std::int64_t GetAmount(bool getSecondaryReward = false) const;
    std::string GetTaxonomyItemType() const;
    std::string GetTaxonomyItemRewardType() const;
    std::string GetTaxonomyItemReward() const;
    std::int64_t GetTaxonomyItemRewardValue() const;
    bool operator==(const RewardCenterStageStepModel&) const = default;
};

} // namespace Quadrel::Core
