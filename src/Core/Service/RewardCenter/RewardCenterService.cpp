#include "Core/Service/RewardCenter/RewardCenterService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Login/ExtendedLoginData.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Notification/LocalNotificationCenter.h"
#include "Core/Service/Notification/RewardCenterNextAdItemNotificationCenter.h"
#include "Core/Service/Notification/RewardCenterStageCountdownNotificationCenter.h"
#include "Core/Service/Notification/RewardCenterStickyItemNotificationCenter.h"
#include "Core/Service/RewardCenter/RewardCenterFetchEvent.h"
#include "Core/Service/RewardCenter/RewardCenterProgressEvent.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Timer.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"

#include <cmath>
#include <limits>

namespace Quadrel::Core {

namespace {

/// Whole seconds from now to `time`, toward zero.
std::int64_t WholeSecondsUntil(DateTime time)
{
    const double seconds = (time - DateTime::Now()).TotalSeconds();
    if (!std::isfinite(seconds))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(seconds));
}

void Stop(std::shared_ptr<Timer>& timer)
{
    if (timer)
        timer->Stop();
}

void Complete(std::optional<TaskCompletionSource<bool>>& pending, bool result)
{
    if (pending)
        std::exchange(pending, std::nullopt)->TrySetResult(result);
}

} // namespace

RewardCenterService::RewardCenterService(Services services) : _services(std::move(services))
{
    _stickyItemNotificationCenter =
        New<RewardCenterStickyItemNotificationCenter>(_services.Notifications, _services.Settings);
    _nextAdItemNotificationCenter =
        New<RewardCenterNextAdItemNotificationCenter>(_services.Notifications, _services.Settings);
    _stageCountdownNotificationCenter =
        New<RewardCenterStageCountdownNotificationCenter>(_services.Notifications, _services.Settings);
    if (_services.UserFeatures)
        _subscriptions.Add(_services.UserFeatures->OnGameFeaturesUpdated(), this, [this] { OnGameFeaturesUpdated(); });
}

RewardCenterService::RewardCenterService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    RewardCenterService(Services{.Web = locator.Get<IWebService>(),
                                 .UserFeatures = locator.Get<IUserFeatureService>(),
                                 .Prefs = locator.Get<IPrefs>(),
                                 .Notifications = locator.Get<IPushNotificationService>(),
                                 .Settings = locator.Get<SettingsModel>()})
{}

RewardCenterService::~RewardCenterService()
{
    Stop(_stageCountdownTimer);
    Stop(_stickyItemCountdownTimer);
}

void RewardCenterService::SetLoginData(const ExtendedLoginData& loginData)
{
    _lastWatchedVideoAdTimeKey = Format(LastWatchedVideoAdTimeKeyFormat, loginData.UserInfo.Uid);
    _lastWatchedVideoAdTimeValue =
        _services.Prefs ? _services.Prefs->GetData<DateTime>(_lastWatchedVideoAdTimeKey, DateTime::MinValue())
                        : DateTime::MinValue();
}

Task<RewardCenterService::FetchOutcome> RewardCenterService::Fetch()
{
    TaskCompletionSource<FetchOutcome> done;
    if (!_services.Web) {
        done.SetResult({.Error = "no web service"});
        return done.GetTask();
    }
    const auto fetch = New<RewardCenterFetchEvent>(_services.Web);
    fetch->OnSucceeded.AddForEventLifetime(
        [done, event = fetch.get()] { done.TrySetResult({.Model = event->RewardCenterModel}); });
    fetch->OnFailed.AddForEventLifetime(
        [done](const ErrorPtr& error) { done.TrySetResult({.Error = error ? error->ErrorMessage() : std::string()}); });
    fetch->Execute();
    return done.GetTask();
}

Task<RewardCenterService::ProgressOutcome> RewardCenterService::Progress(RewardCenterProgressEndpointType endpoint,
                                                                         std::int32_t configId)
{
    TaskCompletionSource<ProgressOutcome> done;
    if (!_services.Web) {
        done.SetResult({.Error = "no web service"});
        return done.GetTask();
    }
    const auto progress = New<RewardCenterProgressEvent>(_services.Web, endpoint, configId);
    progress->OnSucceeded.AddForEventLifetime(
        [done, event = progress.get()] { done.TrySetResult({.Progress = event->RewardCenterProgressModel}); });
    progress->OnFailed.AddForEventLifetime(
        [done](const ErrorPtr& error) { done.TrySetResult({.Error = error ? error->ErrorMessage() : std::string()}); });
    progress->Execute();
    return done.GetTask();
}

Task<bool> RewardCenterService::InitializeDataAsync()
{
    Logger::Info("[RewardCenterService]::InitializeDataAsync starting...");
    const std::uint64_t session = _session;
    const FetchOutcome outcome = co_await Fetch();
    if (session != _session) {
        Logger::Info("[RewardCenterService]::InitializeDataAsync the player signed out meanwhile; answer dropped.");
        co_return true;
    }
    if (outcome.Error) {
        Logger::Info("[RewardCenterService]::InitializeDataAsync error : {0} ", *outcome.Error);
        ClearState();
        co_return true;
    }
    _model = outcome.Model;
    if (!_model) {
        Logger::Info("[RewardCenterService]::InitializeDataAsync model returned null.");
        ClearState();
        co_return true;
    }
    if (!_model->IsEnabled) {
        Logger::Info("[RewardCenterService]::InitializeDataAsync skipping. is_enabled: false.");
        ClearState();
        co_return true;
    }
    if (!_services.UserFeatures || !_services.UserFeatures->IsReady()) {
        Logger::Warn("[RewardCenterService]::InitializeDataAsync waiting for game features service to be ready.");
        _gameFeaturesReadyTcs.emplace();
        // A sign-out meanwhile ends the wait with false, and nothing is armed for the gone player.
        if (!co_await _gameFeaturesReadyTcs->GetTask())
            co_return true;
    }
    if (!co_await ApplyAdditionalInfoToModel(false))
        co_return true;
    AdjustStageCountdownTimer();
    AdjustStickyItemTimer();
    SetOrUpdateNotifications();
    _isInitialized = true;
    Logger::Info("[RewardCenterService]::InitializeDataAsync success.");
    _onStepUpdated.Raise();
    co_return true;
}

Task<bool> RewardCenterService::SendCompleteStickyRewardRequest()
{
    return SendProgressRequest(RewardCenterProgressEndpointType::CompleteFirstStage, true);
}

Task<bool> RewardCenterService::SendCompleteStepAndGetRewardRequest()
{
    return SendProgressRequest(RewardCenterProgressEndpointType::Complete, true);
}

Task<bool> RewardCenterService::SendProceedToNextStageRequest()
{
    return SendProgressRequest(RewardCenterProgressEndpointType::ProceedToNextStage, false);
}

Task<bool> RewardCenterService::SendProgressRequest(RewardCenterProgressEndpointType endpoint, bool storesWatchedTime)
{
    Logger::Info("[RewardCenterService]::SendProgressRequest starting... endpoint: {0}", EnumName(endpoint));
    // The model may have gone with a failed re-fetch while the screen is open: there is no ladder to climb.
    if (!_model) {
        Logger::Warn("[RewardCenterService]::SendProgressRequest failed. RewardCenterModel is null.");
        co_return false;
    }
    if (storesWatchedTime) {
        _lastWatchedVideoAdTimeValue = DateTime::Now();
        if (_services.Prefs && !_lastWatchedVideoAdTimeKey.empty())
            _services.Prefs->SetData(_lastWatchedVideoAdTimeKey, _lastWatchedVideoAdTimeValue);
    }
    const RewardCenterItemType notedType = _model->CurrentStep().RewardType;
    const std::uint64_t session = _session;
    ProgressOutcome outcome = co_await Progress(endpoint, _model->ConfigId);
    if (session != _session) {
        Logger::Warn("[RewardCenterService]::SendProgressRequest the player signed out meanwhile; answer dropped.");
        co_return false;
    }
    if (outcome.Error) {
        Logger::Warn("[RewardCenterService]::SendProgressRequest failed. Error message : {0}", *outcome.Error);
        co_return false;
    }
    Logger::Info("[RewardCenterService]::SendProgressRequest endpoint: {0} success.", EnumName(endpoint));
    if (!outcome.Progress) {
        // The server refused the step without saying why: nothing was granted.
        Logger::Info("[RewardCenterService]::ApplyProgressModel failed. RewardCenterProgressModel is null.");
        co_return false;
    }
    outcome.Progress->RewardCenterItemType = notedType;
    if (!co_await ApplyProgressModel(*outcome.Progress))
        co_return false;
    AdjustStageCountdownTimer();
    // Every answer may start or end the sticky reward's rest, whichever step was taken.
    AdjustStickyItemTimer();
    SetOrUpdateNotifications();
    _onStepUpdated.Raise();
    co_return true;
}

Task<bool> RewardCenterService::ApplyProgressModel(RewardCenterProgressModel progress)
{
    if (!_model) {
        Logger::Info("[RewardCenterService]::ApplyProgressModel failed. RewardCenterModel is null.");
        co_return true;
    }
    Logger::Info("[RewardCenterService]::ApplyProgressModel");
    _model->CurrentStageId = progress.CurrentStageId;
    _model->CurrentStepId = progress.CurrentStepId;
    _model->StickyItemCooldownTime = progress.FirstStageFinishTime;
    _model->StageRestartCooldownTime = progress.RestartCooldownTime;
    _model->ExpBoostModel = _services.UserFeatures ? _services.UserFeatures->GetExpBoostModel() : std::nullopt;
    co_return co_await ApplyAdditionalInfoToModel(progress.RewardCenterItemType == RewardCenterItemType::XpBoost);
}

Task<bool> RewardCenterService::ApplyAdditionalInfoToModel(bool refetchFeatures)
{
    Logger::Info("[RewardCenterService]::ApplyAdditionalInfoToModel");
    if (!_model) {
        Logger::Info("[RewardCenterService]::ApplyAdditionalInfoToModel failed. RewardCenterModel is null.");
        return Task<bool>::FromResult(false);
    }
    _model->StickyReward.IsActiveWithCountdown = _model->StickyItemCooldownTime > DateTime::Now();
    _model->StickyReward.CountdownFinishTime = _model->StickyItemCooldownTime;
    Complete(_expBoostFeatureAppliedTcs, false);
    _expBoostFeatureAppliedTcs.emplace();
    const Task<bool> applied = _expBoostFeatureAppliedTcs->GetTask();
    if (refetchFeatures && _services.UserFeatures) {
        _services.UserFeatures->SendUserFeaturesRequest().Callback(
            Runtime::Weak(this, [this](const auto&) { ApplyExpBoostFeatureToModel(); }));
    } else {
        ApplyExpBoostFeatureToModel();
    }
    return applied;
}

void RewardCenterService::ApplyExpBoostFeatureToModel()
{
    Logger::Info("[RewardCenterService]::ApplyExpBoostFeatureToModel");
    if (_model) {
        _model->ExpBoostModel = _services.UserFeatures ? _services.UserFeatures->GetExpBoostModel() : std::nullopt;
        const DateTime now = DateTime::Now();
        for (RewardCenterStageModel& stage : _model->Stages) {
            for (RewardCenterStageStepModel& step : stage.Steps) {
                if (step.RewardType != RewardCenterItemType::XpBoost)
                    continue;
                const auto& boost = _model->ExpBoostModel;
                step.CountdownFinishTime = boost ? boost->FinishDateTime() : DateTime();
                step.IsActiveWithCountdown = boost && boost->IsActive() && boost->FinishDateTime() > now;
            }
        }
    } else {
        Logger::Error("[RewardCenterService]::ApplyExpBoostFeatureToModel: RewardCenterModel is null.");
    }
    _onExpBoostUpdated.Raise();
    Complete(_expBoostFeatureAppliedTcs, true);
}

void RewardCenterService::OnGameFeaturesUpdated()
{
    Logger::Info("[RewardCenterService]::OnGameFeaturesUpdated");
    if (_model)
        ApplyExpBoostFeatureToModel();
    Complete(_gameFeaturesReadyTcs, true);
}

void RewardCenterService::AdjustStageCountdownTimer()
{
    Stop(_stageCountdownTimer);
    if (!_model) {
        Logger::Error("[RewardCenterService]::AdjustStageCountdownTimer error. RewardCenterModel is null.");
        return;
    }
    const std::int64_t remaining = WholeSecondsUntil(_model->StageRestartCooldownTime);
    if (remaining < 1)
        return;
    const auto seconds = static_cast<float>(remaining + static_cast<std::int64_t>(TimerMargin.TotalSeconds()));
    Logger::Info("[RewardCenterService]::AdjustStageCountdownTimer. remainingSeconds: {0}", seconds);
    _stageCountdownTimer = New<Timer>(seconds, Runtime::Weak(this, [this] { RefetchAfterRestart().Forget(); }));
    _stageCountdownTimer->Start();
}

Task<> RewardCenterService::RefetchAfterRestart()
{
    co_await InitializeDataAsync();
    _onStageCountdownFinished.Raise();
}

void RewardCenterService::AdjustStickyItemTimer()
{
    Stop(_stickyItemCountdownTimer);
    if (!_model) {
        Logger::Error("[RewardCenterService]::AdjustStickyItemTimer error. RewardCenterModel is null.");
        return;
    }
    const std::int64_t remaining = WholeSecondsUntil(_model->StickyItemCooldownTime);
    if (remaining < 1)
        return;
    const auto seconds = static_cast<float>(remaining + static_cast<std::int64_t>(TimerMargin.TotalSeconds()));
    Logger::Info("[RewardCenterService]::AdjustStickyItemTimer. remainingSeconds: {0}", seconds);
    _stickyItemCountdownTimer = New<Timer>(seconds, Runtime::Weak(this, [this] {
                                               if (_model)
                                                   _model->StickyReward.IsActiveWithCountdown =
                                                       _model->StickyReward.CountdownFinishTime > DateTime::Now();
                                               _onStickyItemCountdownFinished.Raise();
                                           }));
    _stickyItemCountdownTimer->Start();
}

void RewardCenterService::ClearNotifications()
{
    _stickyItemNotificationCenter->ClearNotification();
    _nextAdItemNotificationCenter->ClearNotification();
    _stageCountdownNotificationCenter->ClearNotification();
}

void RewardCenterService::SetOrUpdateNotifications()
{
    Logger::Info("[RewardCenterService]::SetOrUpdateNotifications");
    ClearNotifications();
    if (!_model) {
        Logger::Warn("[RewardCenterService]::SetOrUpdateNotifications warning. RewardCenterModel is null.");
        return;
    }
    if (_model->StickyReward.IsActiveWithCountdown) {
        _stickyItemNotificationCenter->TryToSetNotification(_model->StickyItemCooldownTime,
                                                            _model->StickyReward.GetAmount(false));
    }
    if (WholeSecondsUntil(_model->StageRestartCooldownTime) >= 1)
        _stageCountdownNotificationCenter->TryToSetNotification(_model->StageRestartCooldownTime);
    if (_model->CurrentStep().RewardType != RewardCenterItemType::NextStage && _model->CurrentStepId > 1)
        _nextAdItemNotificationCenter->TryToSetNotification(_lastWatchedVideoAdTimeValue + NextAdDelay);
}

bool RewardCenterService::HasAnyClaimableReward() const
{
    if (!_model)
        return false;
    if (!_model->StickyReward.IsActiveWithCountdown)
        return true;
    const RewardCenterStageStepModel step = _model->CurrentStep();
    const RewardCenterStageModel* stage = _model->CurrentStage();
    const auto stepCount = stage ? static_cast<std::int64_t>(stage->Steps.size()) : 0;
    return step.RewardType != RewardCenterItemType::NextStage && step.StepId <= stepCount - 1 && step.StepId != 0;
}

void RewardCenterService::ClearState()
{
    _isInitialized = false;
    _model.reset();
    Complete(_expBoostFeatureAppliedTcs, false);
    Complete(_gameFeaturesReadyTcs, false);
    Stop(_stageCountdownTimer);
    _stageCountdownTimer.reset();
    Stop(_stickyItemCountdownTimer);
    _stickyItemCountdownTimer.reset();
    ClearNotifications();
}

void RewardCenterService::Clear()
{
    ++_session;
    ClearState();
    // Only the sign-in sets the key, so only the sign-out empties it.
    _lastWatchedVideoAdTimeKey.clear();
}

} // namespace Quadrel::Core
