#pragma once

#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Core/Service/Audio/AudioClipType.h"
#include "Core/View/Interface/IView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IRewardCenterListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    /// A card's button, with the step it shows and the state the card gave its button.
    virtual void OnActionButtonPressed(const RewardCenterStageStepModel& stepModel,
                                       RewardCenterItemActionType itemActionType) = 0;
    virtual void PlaySound(AudioClipType soundType) = 0;
};

/// The reward center: a row of step cards (the sticky reward, the current stage's steps and, when the stage ends in
/// a fee, the next stage's), and a footer with the time to the ladder's restart.
class IRewardCenterView : public virtual IView
{
public:
    virtual void SetListener(Handle<IRewardCenterListener> listener) = 0;
    virtual void CreateView(const RewardCenterModel& model) = 0;
    /// Redraws the cards; `lastConsumedStageStepModel` is the step just taken, or the empty step.
    virtual void UpdateView(const RewardCenterModel& model,
                            const RewardCenterStageStepModel& lastConsumedStageStepModel) = 0;
    /// Completes once the row has scrolled to the step's card, or at once when there is none.
    virtual Task<> DoScrollTo(std::int32_t stepId) = 0;
    virtual void SetBlocker(bool isActive) = 0;
};

class IRewardCenterButtonListener : public virtual Object
{
public:
    virtual void OnRewardCenterButtonPressed() = 0;
};

/// The main screen's way into the reward center: hidden while it is off, "collect" while something can be taken,
/// else the time until something can.
class IRewardCenterButton : public virtual Object
{
public:
    virtual void SetListener(Handle<IRewardCenterButtonListener> listener) = 0;
    virtual void SetRewardCenter(bool isEnabled, bool isClaimable, DateTime finishDateTime) = 0;

    /// The caption of a countdown: hours, minutes and seconds from an hour up, the hours counted in full; minutes and
    /// seconds below.
    static std::string GetCountdownDisplayText(std::int64_t seconds);
};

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
std::string RewardCenterCountdownText(std::int64_t seconds);

} // namespace Quadrel::Core
