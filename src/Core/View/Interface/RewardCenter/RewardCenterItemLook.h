#pragma once

#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// What a card's button shows.
struct ActionButtonViewModel
{
    RewardCenterItemActionType Type = RewardCenterItemActionType::Locked;
    DateTime StartDateTime;
    DateTime FinishDateTime;
    std::int64_t TicketAmount = 0;
    bool IsInteractable = true;
    std::optional<Core::ExpBoostModel> ExpBoostModel;
};

/// Where a card stands on the ladder, as the screen fills it.
struct RewardCenterItemPlace
{
    std::int32_t CurrentStepId = 0;
    bool IsCurrentStep = false;
    bool IsLastStepInStage = false;
    bool IsInNextStage = false;
    bool JustConsumed = false;
    bool IsLastStage = false;
    std::optional<Core::ExpBoostModel> ExpBoostModel;
};

enum class RewardCenterItemBackground { Default, Current, Boost };

/// What a card shows for its step and place: decided here, drawn by the card.
struct RewardCenterItemLook
{
    std::string Title;
    RewardCenterItemBackground Background = RewardCenterItemBackground::Default;
    /// An experience boost taken earlier whose time still runs.
    bool RunningBoost = false;
    bool ArrowShown = false;
    bool ArrowActive = false;
    /// A passed step's arrow fades out once, right after the step was taken.
    bool ArrowFadesOut = false;
    bool Highlighted = false;
    ActionButtonViewModel Button;

    static RewardCenterItemLook Of(const RewardCenterStageStepModel& step, const RewardCenterItemPlace& place,
                                   DateTime now);
};

/// The text of a countdown on a card: hours counted in full from an hour up, else minutes and seconds.
std::string RewardCenterCountdownText(TimeSpan left);

} // namespace Quadrel::Core
