/*
 * Turns the fetched ladder reply into a model and answers from it which step is current and what
 * state a button has. From builds the steps through StepOf, which parses the JSON text nested in
 * each step. The queries compare ids with CurrentStageId and CurrentStepId, so their answers
 * change as soon as those fields do. The countdown flags start false here, and the queries only
 * read them.
 */
#include "Core/Model/RewardCenter/RewardCenterModel.h"

#include "Core/Model/RewardCenter/RewardCenterStageStepModel.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Platform/Json/Json.h"
#include "Runtime/Format.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

// Only "chips" looks at the step id: with id 0 it is StickyItem, with id 3 Chips. An unknown name
// falls back to Chips, even for id 0.
RewardCenterItemType TypeOf(const std::string& type, std::int32_t stepId)
{
    using enum RewardCenterItemType;
    if (type == "chips")
        return stepId == 0 ? StickyItem : Chips;
    if (type == "chips_and_tickets")
        return ChipsAndTickets;
    if (type == "vip")
        return Vip;
    if (type == "xp")
        return XpBoost;
    if (type == "next_stage_fee")
        return NextStage;
    if (type == "tickets")
        return Tickets;
    return Chips;
}

// The match is exact and in lower case; other text, the empty one included, gives S.
RewardCenterItemIconSize SizeOf(const std::string& size)
{
    using enum RewardCenterItemIconSize;
    if (size == "m")
        return M;
    if (size == "l")
        return L;
    if (size == "xl")
        return XL;
    return S;
}

/// A step whose "data" is missing or unreadable is the empty step.
RewardCenterStageStepModel StepOf(const RewardCenterStageStepData& data)
{
    if (data.Data.empty())
        return {};
    std::optional<RewardCenterItemRewardCustomData> details;
    try {
        details = Platform::FromJson<std::optional<RewardCenterItemRewardCustomData>>(data.Data);
    } catch (const Platform::JsonException&) {
        // One unreadable step does not stop the whole ladder from loading. The empty step keeps
        // the place in the list but not the id, so a lookup by the sent id does not find it.
        return {};
    }
    if (!details)
        return {};
    return {.StepId = data.StepId,
            .RewardType = TypeOf(data.Type, data.StepId),
            .Details = {.Value = details->Value,
                        .ExpBoostMultiplier = details->Multiplier,
                        .ExpBoostDuration = details->Duration,
                        .ChipsAndTicketsChipsAmount = details->Chips,
                        .ChipsAndTicketsTicketsAmount = details->Tickets,
                        .IconSize = SizeOf(details->Size)}};
}

} // namespace

std::shared_ptr<RewardCenterModel> RewardCenterModel::From(const FetchRewardCenterResponse& response, DateTime now)
{
    if (!response.Stages || response.Stages->empty())
        return nullptr;
    auto model = std::make_shared<RewardCenterModel>();
    model->IsEnabled = response.IsEnabled;
    model->ConfigId = response.ConfigId;
    // A stage below 1 is raised to 1, so 0 selects stage 1; the step id is taken as it comes,
    // since 0 means that no ladder step is current.
    model->CurrentStageId = std::max(response.CurrentStage, 1);
    model->CurrentStepId = response.CurrentStep;
    // The reply carries seconds left, so the end times count from arrival: 90 seconds at 12:00:00
    // end at 12:01:30.
    model->StickyItemCooldownTime = now + TimeSpan::FromSeconds(static_cast<double>(response.CountdownForFirstStage));
    model->StageRestartCooldownTime = now + TimeSpan::FromSeconds(static_cast<double>(response.CountdownToRestart));
    for (const RewardCenterStageData& stage : *response.Stages) {
        // The reference holds only until Stages grows again, which happens no earlier than the
        // next round of the loop.
        RewardCenterStageModel& added = model->Stages.emplace_back(RewardCenterStageModel{.StageId = stage.StageId});
        if (stage.Steps) {
            for (const RewardCenterStageStepData& step : *stage.Steps)
                added.Steps.push_back(StepOf(step));
        }
    }
    // Without a first stage the sticky reward stays the empty step, whose type is StickyItem as
    // well.
    if (response.FirstStage)
        model->StickyReward = StepOf(*response.FirstStage);
    return model;
}

// The pointer leads into Stages, so do not keep it across a change to that vector or beyond the
// model's life.
const RewardCenterStageModel* RewardCenterModel::CurrentStage() const
{
    const auto found = std::ranges::find_if(
        Stages, [this](const RewardCenterStageModel& stage) { return stage.StageId == CurrentStageId; });
    return found == Stages.end() ? nullptr : &*found;
}

bool RewardCenterModel::HasNextStage() const
{
    const RewardCenterStageModel* stage = CurrentStage();
    return stage && std::ranges::any_of(stage->Steps, [](const RewardCenterStageStepModel& step) {
               return step.RewardType == RewardCenterItemType::NextStage;
           });
}

// Returns a copy, so changes a caller makes to it do not reach the ladder.
RewardCenterStageStepModel RewardCenterModel::CurrentStep() const
{
    const RewardCenterStageModel* stage = CurrentStage();
    if (!stage)
        return {};
    const auto found = std::ranges::find_if(
        stage->Steps, [this](const RewardCenterStageStepModel& step) { return step.StepId == CurrentStepId; });
    return found == stage->Steps.end() ? RewardCenterStageStepModel() : *found;
}

RewardCenterStageStepModel RewardCenterModel::CurrentStageActiveStepModel() const
{
    // A current step of 2 wins even while the sticky reward is free; the sticky reward is returned
    // only when it is not resting and the step id is not above 0.
    if (StickyReward.IsActiveWithCountdown || CurrentStepId > 0)
        return CurrentStep();
    return StickyReward;
}

RewardCenterItemActionType RewardCenterModel::StickyActionType() const
{
    return StickyReward.IsActiveWithCountdown ? RewardCenterItemActionType::CountdownToUseAgain
                                              : RewardCenterItemActionType::ReadyToWatch;
}

RewardCenterItemActionType RewardCenterModel::StepActionType(const RewardCenterStageStepModel& step,
                                                             std::int32_t stageId) const
{
    using enum RewardCenterItemActionType;
    // Tested before the stage, so a fee step shows OpenWithTicket in other stages too;
    // IsStepPressable narrows that down.
    if (step.RewardType == RewardCenterItemType::NextStage)
        return OpenWithTicket;
    if (stageId != CurrentStageId)
        return Locked;
    // Ids below the current one count as done. With current step 3, step 2 is Claimed, or
    // RewardActivatedCountdown while its boost runs, step 3 is ReadyToWatch and step 4 Locked.
    if (step.StepId < CurrentStepId)
        return step.RewardType == RewardCenterItemType::XpBoost && step.IsActiveWithCountdown ? RewardActivatedCountdown
                                                                                              : Claimed;
    return step.StepId == CurrentStepId ? ReadyToWatch : Locked;
}

bool RewardCenterModel::IsStepPressable(const RewardCenterStageStepModel& step, std::int32_t stageId) const
{
    const RewardCenterItemActionType action = StepActionType(step, stageId);
    if (action == RewardCenterItemActionType::ReadyToWatch)
        return true;
    // OpenWithTicket alone is not enough, because fee steps that are not yet reached have it too:
    // at current step 3, a fee step 5 does not answer a press.
    return action == RewardCenterItemActionType::OpenWithTicket && stageId == CurrentStageId &&
           step.StepId == CurrentStepId;
}

} // namespace Quadrel::Core
