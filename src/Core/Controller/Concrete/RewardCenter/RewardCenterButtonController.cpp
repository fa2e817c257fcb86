/*
 * Keeps the main screen's reward-center button in step with the reward-center service and opens
 * the reward center on a press. Service events run Refresh, which draws the button through Draw
 * and then reports an "eligible" event; a language change runs Draw alone and so reports nothing.
 * Drawing without a live button does nothing, so SetButtonView has to come before OnViewLoaded if
 * the first drawing is to be seen. The subscriptions last from OnViewLoaded until
 * OnViewUnloadStarted.
 */
#include "Core/Controller/Concrete/RewardCenter/RewardCenterButtonController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/RewardCenter/RewardCenterController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

RewardCenterButtonController::RewardCenterButtonController(std::shared_ptr<UserModel> userModel,
                                                           std::shared_ptr<IRewardCenterService> rewardCenterService,
                                                           std::shared_ptr<ITrackService> trackService,
                                                           std::shared_ptr<ILoadingController> loadingController,
                                                           Handle<IContext> context) :
    _userModel(std::move(userModel)), _rewardCenterService(std::move(rewardCenterService)),
    _trackService(std::move(trackService)), _loadingController(std::move(loadingController)),
    _context(std::move(context))
{}

void RewardCenterButtonController::SetButtonView(Handle<IRewardCenterButton> button)
{
    _button = std::move(button);
    Logger::Info("[RewardCenterButtonController] SetButtonView with : {0}", _button ? "button" : "null");
    if (const auto live = _button.Lock())
        live->SetListener(Handle<IRewardCenterButtonListener>(this));
}

void RewardCenterButtonController::OnViewLoaded()
{
    if (!_rewardCenterService)
        return;
    _whileLoaded.Add(_rewardCenterService->OnStepUpdated(), this, &RewardCenterButtonController::Refresh);
    _whileLoaded.Add(_rewardCenterService->OnStickyItemCountdownFinished(), this,
                     &RewardCenterButtonController::Refresh);
    _whileLoaded.Add(_rewardCenterService->OnStageCountdownFinished(), this, &RewardCenterButtonController::Refresh);
    // A service that is already initialized may raise no event for a while, so the button is drawn
    // at once; otherwise the drawing waits for the first event.
    if (_rewardCenterService->IsInitialized())
        Refresh();
}

void RewardCenterButtonController::OnViewUnloadStarted()
{
    _whileLoaded.Clear();
}

void RewardCenterButtonController::OnLanguageUpdated()
{
    Draw();
}

void RewardCenterButtonController::SetRewardCenter(bool isEnabled, bool isClaimable, DateTime finishDateTime)
{
    if (const auto button = _button.Lock())
        button->SetRewardCenter(isEnabled, isClaimable, finishDateTime);
}

DateTime RewardCenterButtonController::FinishTimeOf(const RewardCenterModel& model, DateTime now)
{
    std::optional<DateTime> finish;
    // Rests that have ended are skipped and the earlier of the others wins. At 12:00, rests until
    // 12:30 and 12:10 give 12:10; rests until 12:30 and 11:50 give 12:30.
    for (const DateTime rest : {model.StageRestartCooldownTime, model.StickyItemCooldownTime})
        if (rest > now && (!finish || rest < *finish))
            finish = rest;
    return finish.value_or(DateTime::MinValue());
}

// An empty answer means that there is no model and the button was drawn disabled. The minimum date
// means that there is a model but no rest to count down, which Refresh still reports.
std::optional<DateTime> RewardCenterButtonController::Draw()
{
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    if (!model) {
        SetRewardCenter(false, false, DateTime::MinValue());
        return std::nullopt;
    }
    const DateTime finish = FinishTimeOf(*model, DateTime::Now());
    SetRewardCenter(true, _rewardCenterService->HasAnyClaimableReward(), finish);
    return finish;
}

void RewardCenterButtonController::Refresh()
{
    if (!_rewardCenterService || !_rewardCenterService->GetRewardCenterModel())
        Logger::Info("[MainController]::OnRewardCenterStepUpdated: RewardCenterModel is null.");
    const std::optional<DateTime> finish = Draw();
    if (!finish || !_trackService)
        return;
    // A finish time implies that Draw has just found both the service and a model, so neither is
    // tested again.
    const auto model = _rewardCenterService->GetRewardCenterModel();
    // With no rest running, finish is the minimum date and the difference is hugely negative,
    // which is sent as "0". A rest with 90.7 seconds to go is sent as "90".
    const auto seconds = static_cast<std::int64_t>((*finish - DateTime::Now()).TotalSeconds());
    _trackService->Track({.Counter = "reward_center",
                          .Kingdom = "eligible",
                          .Phylum = _rewardCenterService->HasAnyClaimableReward() ? "1" : "0",
                          .Class = _userModel ? _userModel->Genus() : "",
                          .Family = std::to_string(seconds < 1 ? 0 : seconds),
                          .Attribute = std::to_string(model->ConfigId)});
}

void RewardCenterButtonController::OnRewardCenterButtonPressed()
{
    if (!_rewardCenterService || !_rewardCenterService->GetRewardCenterModel())
        return;
    Logger::Info("[MainController]::OnRewardCenterButtonPressed");
    if (_loadingController)
        _loadingController->Show();
    if (_trackService)
        _trackService->Track({.Counter = "reward_center",
                              .Kingdom = "click",
                              .Class = _userModel ? _userModel->Genus() : "",
                              .Attribute = std::to_string(_rewardCenterService->GetRewardCenterModel()->ConfigId)});
    if (const auto context = _context.Lock())
        context->Open<IRewardCenterController>();
    // Hidden outside the context test, so the loading screen also goes away when the context no
    // longer exists.
    if (_loadingController)
        _loadingController->Hide();
}

} // namespace Quadrel::Core
