#pragma once

#include "Core/Model/UserFeatures/ExpBoostModel.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

class FetchRewardCenterResponse;
class RewardCenterProgressResponse;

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

/// The state of a step's button.
enum class RewardCenterItemActionType : std::int32_t {
    CountdownToUseAgain = 0,
    ReadyToWatch = 1,
    Locked = 2,
    OpenWithTicket = 3,
    Claimed = 4,
    RewardActivatedCountdown = 5,
};
QUADREL_ENUM(RewardCenterItemActionType, CountdownToUseAgain, ReadyToWatch, Locked, OpenWithTicket, Claimed,
             RewardActivatedCountdown)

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

struct RewardCenterStageModel
{
    std::int32_t StageId = 0;
    std::vector<RewardCenterStageStepModel> Steps;
};

/// What a progress answer says of the ladder.
struct RewardCenterProgressModel
{
    std::int32_t CurrentStageId = 0;
    std::int32_t CurrentStepId = 0;
    bool IsStageCompleted = false;
    /// End of the sticky reward's rest.
    DateTime FirstStageFinishTime;
    DateTime RestartCooldownTime;
    /// The reward of the step that was current when the operation was sent; set by the service.
    RewardCenterItemType RewardCenterItemType = RewardCenterItemType::StickyItem;

    /// None for a refused answer ("success" false); `now` is the arrival time.
    static std::optional<RewardCenterProgressModel> From(const RewardCenterProgressResponse& response, DateTime now);
};

/// The client's copy of the reward-center ladder, written by the reward-center service only.
class RewardCenterModel
{
public:
    /// None when the reply holds no stages; `now` is the arrival time.
    static std::shared_ptr<RewardCenterModel> From(const FetchRewardCenterResponse& response, DateTime now);

    bool IsEnabled = false;
    std::int32_t ConfigId = 0;
    std::int32_t CurrentStageId = 0;
    std::int32_t CurrentStepId = 0;
    DateTime StickyItemCooldownTime;
    DateTime StageRestartCooldownTime;
    std::vector<RewardCenterStageModel> Stages;
    RewardCenterStageStepModel StickyReward;
    std::optional<Core::ExpBoostModel> ExpBoostModel;

    /// The current stage holds a next-stage step.
    bool HasNextStage() const;
    /// The step the player would take next: the sticky reward while it is free and no ladder step is current.
    RewardCenterStageStepModel CurrentStageActiveStepModel() const;
    /// The step at `CurrentStepId` of the current stage; the empty step when either is missing.
    RewardCenterStageStepModel CurrentStep() const;
    /// The current stage, when there is one.
    const RewardCenterStageModel* CurrentStage() const;
    RewardCenterItemActionType StickyActionType() const;
    /// The button of a ladder step of the stage `stageId` (the current one, or the next shown beside it).
    RewardCenterItemActionType StepActionType(const RewardCenterStageStepModel& step, std::int32_t stageId) const;
    /// Only a ready step and the current fee step answer a press.
    bool IsStepPressable(const RewardCenterStageStepModel& step, std::int32_t stageId) const;
};

} // namespace Quadrel::Core
