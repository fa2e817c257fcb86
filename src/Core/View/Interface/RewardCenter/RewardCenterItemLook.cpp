/*
 * Decides what a reward card shows from its step, its place on the ladder and the time passed in,
 * without drawing anything. It first settles whether an experience boost is running, because the
 * background, the highlight and the button depend on that. The title follows the reward type, and
 * the arrow follows the step's position. Position is judged by comparing StepId with
 * CurrentStepId; cards of the next stage never count as passed, whatever their id.
 */
#include "Core/View/Interface/RewardCenter/RewardCenterItemLook.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

namespace {

std::string Grouped(std::int64_t amount)
{
    return Util::NumberToString(amount);
}

std::string TitleOf(const RewardCenterStageStepModel& step)
{
    switch (step.RewardType) {
    case RewardCenterItemType::StickyItem:
    case RewardCenterItemType::Chips:
        return Util::LocalizedFormat("reward_center_item_title_chip", Grouped(step.Details.Value));
    case RewardCenterItemType::ChipsAndTickets:
        // A single ticket is named as one.
        return Util::LocalizedFormat(
            step.Details.ChipsAndTicketsTicketsAmount == 1 ? "reward_center_item_title_one_ticket_and_chip"
                                                           : "reward_center_item_title_ticket_and_chip",
            Grouped(step.Details.ChipsAndTicketsTicketsAmount), Grouped(step.Details.ChipsAndTicketsChipsAmount));
    case RewardCenterItemType::Vip:
        return Util::LocalizedFormat("reward_center_item_title_vip", Grouped(step.Details.Value));
    case RewardCenterItemType::XpBoost:
        // A multiplier of 2 reads as 200.
        return Util::LocalizedFormat("reward_center_item_title_xp",
                                     static_cast<std::int64_t>(step.Details.ExpBoostMultiplier) * 100);
    case RewardCenterItemType::NextStage: return Util::Localized("reward_center_item_title_next_stage");
    case RewardCenterItemType::Tickets:
        return Util::LocalizedFormat(step.Details.Value == 1 ? "reward_center_item_title_one_ticket"
                                                             : "reward_center_item_title_ticket",
                                     Grouped(step.Details.Value));
    }
    // Reached only by a type that has no case above; the card then gets an empty title and the
    // type's number is logged.
    Logger::Error("[RewardCenterItem]::SetTitleText rewardType is not found. {0}", static_cast<int>(step.RewardType));
    return {};
}

} // namespace

std::string RewardCenterCountdownText(TimeSpan left)
{
    return Util::FormatFullHours(left, true);
}

RewardCenterItemLook RewardCenterItemLook::Of(const RewardCenterStageStepModel& step,
                                              const RewardCenterItemPlace& place, DateTime now)
{
    using enum RewardCenterItemActionType;
    RewardCenterItemLook look;
    // The id must be strictly below the current one: a boost still on offer has not been taken, so
    // it cannot be running.
    look.RunningBoost = step.RewardType == RewardCenterItemType::XpBoost && step.IsActiveWithCountdown &&
                        step.StepId < place.CurrentStepId && !place.IsInNextStage;
    look.Title = TitleOf(step);
    // The running boost is tested first, so it wins over the current step's background.
    look.Background = look.RunningBoost     ? RewardCenterItemBackground::Boost
                      : place.IsCurrentStep ? RewardCenterItemBackground::Current
                                            : RewardCenterItemBackground::Default;
    // Cards from the current one on keep an arrow, except the last step of the last stage, which
    // leads nowhere. With current step 3, card 2 takes the other branch and gets at most the fade.
    if (step.StepId >= place.CurrentStepId || place.IsInNextStage) {
        look.ArrowShown = !place.IsInNextStage && !(place.IsLastStepInStage && place.IsLastStage);
        look.ArrowActive = place.IsCurrentStep;
    } else {
        look.ArrowFadesOut = place.JustConsumed;
    }
    look.Highlighted = look.RunningBoost || place.IsCurrentStep;

    ActionButtonViewModel& button = look.Button;
    // Both times start at now, so they span nothing by default; only step 0 sets another finish
    // below.
    button.StartDateTime = now;
    button.FinishDateTime = now;
    const bool passed = step.StepId < place.CurrentStepId && !place.IsInNextStage;
    // Tested before the rest, so step 0 never turns Claimed although its id falls below the
    // current step; it is either ready or counting down.
    if (step.StepId == 0) {
        button.Type = step.IsActiveWithCountdown ? CountdownToUseAgain : ReadyToWatch;
        button.FinishDateTime = step.CountdownFinishTime;
    } else if (step.RewardType == RewardCenterItemType::NextStage) {
        // The step's value is the fee in tickets here, and the button can be pressed only once the
        // player has reached this step.
        button.Type = OpenWithTicket;
        button.TicketAmount = step.Details.Value;
        button.IsInteractable = place.IsCurrentStep;
    } else if (look.RunningBoost) {
        button.Type = RewardActivatedCountdown;
        button.ExpBoostModel = place.ExpBoostModel;
    } else {
        // With current step 3 in this stage, card 2 is Claimed, card 3 ReadyToWatch and card 4
        // Locked.
        button.Type = passed ? Claimed : place.IsCurrentStep ? ReadyToWatch : Locked;
        if (step.RewardType == RewardCenterItemType::XpBoost)
            button.ExpBoostModel = place.ExpBoostModel;
    }
    return look;
}

} // namespace Quadrel::Core
