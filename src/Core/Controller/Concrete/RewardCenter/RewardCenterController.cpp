/*
 * Runs the reward center's screen: it draws the ladder of steps and carries a claim from the
 * button press to the redrawn ladder. Press waits for a rewarded ad, which fee steps skip, then
 * queues Verify; only a claim that the service confirms queues PlayReward and Redraw.
 * _showRewardedAdTcs joins the waiting claim to the ad service's event or to the timeout.
 * _claiming and the view's blocker are raised in Press and lowered in EndClaim.
 * _lastProcessedStepModel names the step in hand for drawing and tracking, and a default value
 * means none.
 */
#include "Core/Controller/Concrete/RewardCenter/RewardCenterController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/AsyncMethodCallEvent.h"
#include "Core/Utils/Util.h"
#include "Core/Utils/WhenAllEnded.h"
#include "Runtime/Async.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

constexpr int ViewSortingOrder = 10;
constexpr TimeSpan BoostPause = TimeSpan::FromSeconds(1);

// Whole seconds until the given time, cut down and never negative: 2.9 seconds ahead gives 2, a
// time in the past gives 0.
std::int64_t SecondsLeft(DateTime until)
{
    return std::max<std::int64_t>(0, static_cast<std::int64_t>((until - DateTime::Now()).TotalSeconds()));
}

std::string StepIdText(const RewardCenterStageStepModel& step)
{
    // The sticky reward is not a rung of the ladder, so it is reported as "0" whatever its StepId
    // holds.
    return step.RewardType == RewardCenterItemType::StickyItem ? "0" : std::to_string(step.StepId);
}

/// The reward text of the first fee step of stage `stageId`.
std::string FeeRewardOf(const RewardCenterModel& model, std::int32_t stageId)
{
    for (const auto& stage : model.Stages)
        if (stage.StageId == stageId)
            for (const auto& step : stage.Steps)
                if (step.RewardType == RewardCenterItemType::NextStage)
                    return step.GetTaxonomyItemReward();
    // A stage that is not in the model, or that has no fee step, gives an empty text, so the event
    // that carries it is still sent.
    return "";
}

} // namespace

RewardCenterController::RewardCenterController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    _loadingController(serviceLocator->Get<ILoadingController>()), _vipService(serviceLocator->Get<IVipService>()),
    _trackService(serviceLocator->Get<ITrackService>()), _audioController(serviceLocator->Get<IAudioController>()),
    _rewardCenterService(serviceLocator->Get<IRewardCenterService>()),
    _currencyAnimationService(serviceLocator->Get<ICurrencyAnimationService>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()),
    _rewardedAdService(serviceLocator->Get<IRewardedAdService>()), _userModel(serviceLocator->Get<UserModel>()),
    _storeData(serviceLocator->Get<StoreData>())
{
    ViewName = Core::ViewName::RewardCenterView;
    // Once no queued work is left, the step in hand is forgotten. Tracking then falls back to the
    // model's active step instead of repeating the last claim.
    _localEventExecutor->OnQueueEmpty.AddForEventLifetime(this, [this] { _lastProcessedStepModel = {}; });
}

Task<std::optional<ViewData>> RewardCenterController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetView(Core::ViewName::RewardCenterView, LayerName::BottomUI,
                                                          ViewSortingOrder, ViewType::Of<IRewardCenterView>());
    if (const auto view = As<IRewardCenterView>(data.View.Lock()))
        view->SetListener(Handle<IRewardCenterListener>(this));
    co_return data;
}

void RewardCenterController::OnViewLoaded()
{
    // The three service events share one handler, since each can change what may be pressed and
    // ForceUpdateView redraws the screen from the current model anyway.
    if (_rewardCenterService) {
        WhileLoaded.Add(_rewardCenterService->OnExpBoostUpdated(), this, &RewardCenterController::ForceUpdateView);
        WhileLoaded.Add(_rewardCenterService->OnStageCountdownFinished(), this,
                        &RewardCenterController::ForceUpdateView);
        WhileLoaded.Add(_rewardCenterService->OnStickyItemCountdownFinished(), this,
                        &RewardCenterController::ForceUpdateView);
    }
    if (_vipService)
        WhileLoaded.Add(_vipService->OnUserProgress(), this, &RewardCenterController::OnUserProgress);
    if (_rewardedAdService)
        WhileLoaded.Add(_rewardedAdService->OnVideoStatusChanged(), this,
                        &RewardCenterController::OnVideoStatusChanged);
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    // The ladder is built only here; later changes go through UpdateView. Without a model nothing
    // is drawn.
    if (const auto view = ViewAs<IRewardCenterView>(); view && model) {
        view->CreateView(*model);
        view->DoScrollTo(model->CurrentStepId).Forget();
    }
    // The answer is not used here. The call is made with _adFunnelId, the value that the tracking
    // below reports.
    if (_rewardedAdService)
        _rewardedAdService->IsRewardedAdAvailable(_adFunnelId);
    TrackAdPlacement("see");
    TrackLobbySeen();
    TrackTierUpgradeView();
}

void RewardCenterController::OnCloseButtonPressed()
{
    // Closing may drop other references to this controller, so one is held until the method ends.
    const auto pin = Self(this);
    Hide().Forget();
}

void RewardCenterController::PlaySound(AudioClipType soundType)
{
    if (_audioController)
        _audioController->PlaySfx(soundType, 1.0f, 0);
}

void RewardCenterController::OnActionButtonPressed(const RewardCenterStageStepModel& stepModel,
                                                   RewardCenterItemActionType itemActionType)
{
    Press(stepModel, itemActionType).Forget();
}

// The step is taken by value because the coroutine goes on after its caller has returned, when a
// reference to the view's step could dangle. A fee step needs no ad: it is reported as a tier
// upgrade instead of a step attempt.
Task<> RewardCenterController::Press(RewardCenterStageStepModel step, RewardCenterItemActionType action)
{
    const auto pin = Self(this);
    Logger::Info("[RewardCenterController]::OnActionButtonPressed step: {0} reward: {1} action: {2} amount: {3}",
                 step.StepId, EnumName(step.RewardType), EnumName(action), step.GetAmount(false));
    const bool fee = step.RewardType == RewardCenterItemType::NextStage;
    if (!fee)
        TrackStep("attempt_click", step);
    // This test comes before the claim is marked and the blocker raised, so the way to the store
    // leaves nothing to undo. A price of 50 with 30 tickets opens the store; exactly 50 tickets go
    // on. Without a user model the decision is left to the service.
    if (action == RewardCenterItemActionType::OpenWithTicket && _userModel &&
        _userModel->Tickets() < step.GetAmount(false)) {
        OpenStoreForTickets();
        co_return;
    }
    // _claiming tells OnUserProgress that the blocker belongs to a running claim. Both are set
    // before the first wait, so the view is blocked while the ad is pending.
    _claiming = true;
    SetBlocker(true);
    // Has to be set before WaitForRewardedAd, whose "click" and "ad_start" events read the step
    // through TrackedStep.
    _lastProcessedStepModel = step;
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    if (fee && model)
        TrackTierUpgrade("click", model->CurrentStageId);
    const RewardedVideoResult result = fee ? RewardedVideoResult::Rewarded : co_await WaitForRewardedAd();
    // Without this reset the next claim would find the finished wait, join it and get the old
    // result instead of asking for a new ad.
    _showRewardedAdTcs.reset();
    if (result != RewardedVideoResult::Rewarded) {
        // Nothing has been queued for this claim, so the step is cleared by hand rather than left
        // to the handler that runs when the queue empties.
        EndClaim();
        _lastProcessedStepModel = {};
        co_return;
    }
    if (!fee)
        TrackStep("ad_complete", model ? model->CurrentStageActiveStepModel() : step);
    ProcessAction(step, action);
}

Task<RewardedVideoResult> RewardCenterController::WaitForRewardedAd()
{
    const auto pin = Self(this);
    // A caller that arrives while an ad is pending shares its result, so a second ad is not
    // started.
    if (_showRewardedAdTcs)
        co_return co_await _showRewardedAdTcs->GetTask();
    if (!_rewardedAdService)
        co_return RewardedVideoResult::NotLoaded;
    const bool available = _rewardedAdService->IsRewardedAdAvailable(_adFunnelId);
    _showRewardedAdTcs.emplace();
    // The result's source and its task exist before the ad is requested, because
    // OnVideoStatusChanged drops any state that comes while there is no source. The local task
    // also stays usable after Press resets the member.
    const Task<RewardedVideoResult> result = _showRewardedAdTcs->GetTask();
    TrackAdPlacement("click");
    Track({.Counter = "ad_monetization",
           .Kingdom = "rewarded",
           .Phylum = "click_button",
           .Class = available ? "reward_center:available" : "reward_center:not_available",
           .Genus = _userModel ? _userModel->Genus() : "",
           .Value = _rewardedAdService->MediationIndicatorValue(),
           .Attribute = _adFunnelId.value_or("")});
    if (available) {
        if (_loadingController)
            _loadingController->Hide();
        _rewardedAdService->ShowRewardedAd(RewardedVideoType::RewardCenter);
        TrackAdPlacement("ad_start");
    } else {
        // No ad is ready, so none is shown here. The flag marks a wait that the timeout may end; a
        // final video state that comes first clears it, and the later timeout then does nothing.
        _rewardedVideoRequested = true;
        if (_loadingController)
            _loadingController->ShowWithTimeout(RewardedVideoTimeout, Weak(this, [this] { OnRewardedVideoTimeout(); }));
    }
    co_return co_await result;
}

void RewardCenterController::OnRewardedVideoTimeout()
{
    // The flag is cleared as it is tested, so a second timeout, or one that comes after the
    // video's own result, neither shows the message nor touches the wait.
    if (!std::exchange(_rewardedVideoRequested, false) || !_showRewardedAdTcs)
        return;
    ShowMessage("video_not_ready_message");
    _showRewardedAdTcs->TrySetResult(RewardedVideoResult::NotLoaded);
}

void RewardCenterController::OnVideoStatusChanged(RewardedVideoType type, RewardedVideoResult state)
{
    // States of other ad types, and states that come when no claim is waiting, are logged and
    // dropped.
    if (type != RewardedVideoType::RewardCenter || !_showRewardedAdTcs) {
        Logger::Warn("[RewardCenterController]:: OnVideoStatusChange type, error : {0} , state : {1}", EnumName(type),
                     EnumName(state));
        return;
    }
    switch (state) {
    case RewardedVideoResult::Failed: ShowMessage("rewarded_ad_failed"); break;
    case RewardedVideoResult::Cancelled: ShowMessage("rewarded_ad_cancelled"); break;
    case RewardedVideoResult::CcpaNotAllowed: ShowMessage("ccpa_allow_message"); break;
    case RewardedVideoResult::Rewarded: break;
    // Any other state is not an end: the wait stays open and the timeout stays armed.
    default: return;
    }
    // The flag goes down before the result is set, because setting it may resume the claim, and by
    // then the timeout must have nothing left to do.
    _rewardedVideoRequested = false;
    _showRewardedAdTcs->TrySetResult(state);
}

void RewardCenterController::ProcessAction(const RewardCenterStageStepModel& step, RewardCenterItemActionType action)
{
    // The captured pin keeps the controller alive until the queued call runs, and the step is
    // copied because the caller's one is gone by then. ForceUpdateView uses the same queue, so
    // claims and refreshes are both run by it.
    _localEventExecutor->Enqueue(
        New<AsyncMethodCallEvent<>>([this, pin = Self(this), step, action] { return Verify(step, action); }), 0, true);
}

Task<> RewardCenterController::Verify(RewardCenterStageStepModel step, RewardCenterItemActionType action)
{
    const auto pin = Self(this);
    // Stays false when there is no service, so that case ends with the same message as a refused
    // request.
    bool verified = false;
    if (_rewardCenterService) {
        // The sticky reward is recognised by StepId 0 before the action is looked at. Step 0
        // therefore goes to the sticky request whatever its action; step 3 moves to the next stage
        // when opened with a ticket and is completed as an ordinary step otherwise.
        if (step.StepId == 0)
            verified = co_await _rewardCenterService->SendCompleteStickyRewardRequest();
        else if (action == RewardCenterItemActionType::OpenWithTicket)
            verified = co_await _rewardCenterService->SendProceedToNextStageRequest();
        else
            verified = co_await _rewardCenterService->SendCompleteStepAndGetRewardRequest();
    }
    // A refusal ends the claim here with no reward animation or redraw queued, so the user can
    // press again.
    if (!verified) {
        ShowMessage("default_error_message_2");
        EndClaim();
        co_return;
    }
    // The reward's animation is queued ahead of the ladder's redraw. The claim is not ended here
    // but at the end of Redraw, so the blocker stays up through both.
    _localEventExecutor->Enqueue(New<AsyncMethodCallEvent<>>([this, pin, step] { return PlayReward(step); }), 0, false);
    _localEventExecutor->Enqueue(New<AsyncMethodCallEvent<>>([this, pin, step] { return Redraw(step); }), 0, false);
}

Task<> RewardCenterController::PlayReward(RewardCenterStageStepModel step)
{
    const auto pin = Self(this);
    const auto sound = [this] { PlaySound(AudioClipType::InAppPurchase); };
    // Without the animation service an already completed task is returned, so the claim goes on to
    // Redraw instead of stopping here.
    const auto flyIn = [this](Currency currency, std::int64_t amount) {
        return _currencyAnimationService ? _currencyAnimationService->PlayCurrencyAnimation(currency, amount)
                                         : Task<>::Completed();
    };
    switch (step.RewardType) {
    case RewardCenterItemType::StickyItem:
    case RewardCenterItemType::Chips:
        sound();
        co_await flyIn(Currency::Chip, step.GetAmount(false));
        break;
    case RewardCenterItemType::ChipsAndTickets: {
        sound();
        // Both tasks are created before the wait, so the tickets need not wait for the chips. For
        // this reward GetAmount(false) is the chip part and GetAmount(true) the ticket part.
        const Task<> chips = flyIn(Currency::Chip, step.GetAmount(false));
        const Task<> tickets = flyIn(Currency::Ticket, step.GetAmount(true));
        co_await WhenAllEnded({chips, tickets});
        break;
    }
    case RewardCenterItemType::Vip:
        sound();
        // Adding points can raise a level and so lead to OnUserProgress while the claim is still
        // running, which is when that handler raises the blocker again.
        if (_vipService)
            _vipService->AddVipPoint(step.GetAmount(false), "ad_watch");
        if (_currencyAnimationService)
            co_await _currencyAnimationService->CurrentAnimationsTask();
        break;
    // No currency flies in for a boost, so a fixed pause fills its place before the redraw.
    case RewardCenterItemType::XpBoost: co_await Runtime::Delay(BoostPause); break;
    case RewardCenterItemType::NextStage:
        sound();
        // The amount is negative because the fee is taken from the user: a value of 50 plays as
        // -50 tickets.
        co_await flyIn(Currency::Ticket, -step.Details.Value);
        break;
    case RewardCenterItemType::Tickets:
        sound();
        co_await flyIn(Currency::Ticket, step.GetAmount(false));
        break;
    }
}

Task<> RewardCenterController::Redraw(RewardCenterStageStepModel step)
{
    const auto pin = Self(this);
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    const auto view = ViewAs<IRewardCenterView>();
    if (view && model)
        view->UpdateView(*model, _lastProcessedStepModel);
    if (model && step.RewardType == RewardCenterItemType::NextStage) {
        // The model has already moved to the new stage, while the fee belonged to the one before.
        // After a step up from stage 1 to 2, CurrentStageId is 2, so stage 1 is passed and the
        // event reads "1:2", matching the "click" event sent before the change.
        TrackTierUpgrade("success", model->CurrentStageId - 1);
        Track({.Counter = "reward_center",
               .Kingdom = model->HasNextStage() ? "complete" : "complete_all",
               .Class = _userModel ? _userModel->Genus() : "",
               .Genus = std::to_string(model->CurrentStageId),
               .Attribute = std::to_string(model->ConfigId)});
    } else if (model) {
        // The step in hand may already have been cleared, which shows as a default value; the
        // model's active step is reported then.
        const RewardCenterStageStepModel tracked = _lastProcessedStepModel == RewardCenterStageStepModel{}
                                                       ? model->CurrentStageActiveStepModel()
                                                       : _lastProcessedStepModel;
        TrackStep("attempt_success", tracked);
        if (_rewardedAdService)
            _rewardedAdService->IsRewardedAdAvailable(_adFunnelId);
        TrackAdPlacement("see");
        TrackLobbySeen();
        TrackTierUpgradeView();
    }
    // The scroll is awaited before the claim ends, so the buttons stay blocked until the ladder
    // has come to rest. EndClaim itself also runs without a view or model, or the blocker would
    // stay up.
    if (view && model)
        co_await view->DoScrollTo(model->CurrentStepId);
    EndClaim();
}

void RewardCenterController::ForceUpdateView()
{
    Logger::Info("[RewardCenterController]::ForceUpdateView");
    // The redraw is queued, not done at once, and reads the model and view only when it runs, so
    // it draws the state of that moment and copes with a view that has gone meanwhile.
    _localEventExecutor->Enqueue(New<AsyncMethodCallEvent<>>([this, pin = Self(this)] {
                                     const auto model =
                                         _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
                                     const auto view = ViewAs<IRewardCenterView>();
                                     if (view && model)
                                         view->UpdateView(*model, _lastProcessedStepModel);
                                     if (IsActive() || view) {
                                         if (_rewardedAdService)
                                             _rewardedAdService->IsRewardedAdAvailable(_adFunnelId);
                                         TrackAdPlacement("see");
                                         TrackLobbySeen();
                                     }
                                     return Task<>::Completed();
                                 }),
                                 RefreshPriority, true);
}

void RewardCenterController::OnUserProgress(UserVipInfo, bool levelUp, std::optional<VipProgress>,
                                            std::optional<VipProgress>)
{
    // A grade reached outside a claim (a purchase in the store opened from here) must leave the buttons alive: the
    // blocker is lifted only by a claim's end.
    if (levelUp && _claiming)
        SetBlocker(true);
}

void RewardCenterController::OpenStoreForTickets()
{
    if (_loadingController)
        _loadingController->Show();
    // The section and the reason are written before the store is opened, so that they are in place
    // when it reads them.
    if (_storeData) {
        _storeData->SetStoreSection(EStoreSection::Tickets);
        _storeData->NotEnoughReason = "reward_center";
        _storeData->Source = "not_enough";
    }
    if (const auto context = Context.Lock())
        context->Open<IStoreController>();
    if (_loadingController)
        _loadingController->Hide();
}

// Every way out of a marked claim comes through here: an ad without a reward, a refused request,
// or the end of Redraw. A new early exit has to call it too, or the screen stays blocked.
void RewardCenterController::EndClaim()
{
    _claiming = false;
    SetBlocker(false);
}

void RewardCenterController::SetBlocker(bool isActive) const
{
    if (const auto view = ViewAs<IRewardCenterView>())
        view->SetBlocker(isActive);
}

void RewardCenterController::ShowMessage(const std::string& term) const
{
    ShowCheckMessage(_basicPopupManager, Util::Localized(term));
}

// Tracking

void RewardCenterController::Track(AnalyticsEvent event) const
{
    if (_trackService)
        _trackService->Track(std::move(event));
}

std::string RewardCenterController::Rests() const
{
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    if (!model)
        return "";
    // The sticky reward's rest comes first, then the ladder's restart: "90:0" means 90 seconds
    // until the sticky reward and no wait for the ladder.
    return Runtime::Format("{0}:{1}", SecondsLeft(model->StickyItemCooldownTime),
                           SecondsLeft(model->StageRestartCooldownTime));
}

void RewardCenterController::TrackLobbySeen() const
{
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    if (!model)
        return;
    // The sticky reward leads and the current stage's steps follow, split by slashes: a, then b
    // and c, give "a/b/c". The first step adds no slash because one is already there; without a
    // current stage the text ends as "a/".
    std::string rewards = model->StickyReward.GetTaxonomyItemReward() + "/";
    if (const RewardCenterStageModel* stage = model->CurrentStage())
        for (std::size_t i = 0; i < stage->Steps.size(); ++i)
            rewards += (i ? "/" : "") + stage->Steps[i].GetTaxonomyItemReward();
    // Phylum starts with 1 when the sticky reward can be taken and 0 while it counts down, then
    // gives step and stage: "1:3:2" is a ready sticky reward, step 3, stage 2.
    Track({.Counter = "reward_center",
           .Kingdom = "lobby_seen",
           .Phylum = Runtime::Format("{0}:{1}:{2}", model->StickyReward.IsActiveWithCountdown ? "0" : "1",
                                     model->CurrentStepId, model->CurrentStageId),
           .Class = _userModel ? _userModel->Genus() : "",
           .Family = Rests(),
           .Genus = rewards,
           .Attribute = std::to_string(model->ConfigId)});
}

void RewardCenterController::TrackStep(const std::string& kingdom, const RewardCenterStageStepModel& step) const
{
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    if (!model)
        return;
    Track({.Counter = "reward_center",
           .Kingdom = kingdom,
           .Phylum = StepIdText(step),
           .Class = _userModel ? _userModel->Genus() : "",
           .Family = std::to_string(model->CurrentStageId),
           .Genus = step.GetTaxonomyItemReward(),
           .Attribute = std::to_string(model->ConfigId)});
}

void RewardCenterController::TrackTierUpgrade(const std::string& kind, std::int32_t stage) const
{
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    if (!model)
        return;
    // Genus holds the stage left and the stage entered, so stage 2 gives "2:3". The lower bound
    // applies to the first number only: stage 0 gives "1:1".
    Track({.Counter = "reward_center",
           .Kingdom = "tier_upgrade",
           .Phylum = kind + ":" + FeeRewardOf(*model, stage),
           .Class = _userModel ? _userModel->Genus() : "",
           .Family = Rests(),
           .Genus = Runtime::Format("{0}:{1}", std::max(1, stage), stage + 1),
           .Attribute = std::to_string(model->ConfigId)});
}

void RewardCenterController::TrackTierUpgradeView() const
{
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    // The offer counts as seen only when the current step is a fee and its id matches
    // CurrentStepId. Id 0 is left out because it stands for the sticky reward.
    if (model && model->CurrentStep().RewardType == RewardCenterItemType::NextStage &&
        model->CurrentStep().StepId == model->CurrentStepId && model->CurrentStepId != 0)
        TrackTierUpgrade("view", model->CurrentStageId);
}

RewardCenterStageStepModel RewardCenterController::TrackedStep() const
{
    // A claim in hand takes precedence over the model, whose active step need not be the one that
    // was pressed.
    if (!(_lastProcessedStepModel == RewardCenterStageStepModel{}))
        return _lastProcessedStepModel;
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    return model ? model->CurrentStageActiveStepModel() : RewardCenterStageStepModel{};
}

void RewardCenterController::TrackAdPlacement(const std::string& family) const
{
    const auto model = _rewardCenterService ? _rewardCenterService->GetRewardCenterModel() : nullptr;
    if (!model)
        return;
    const RewardCenterStageStepModel step = TrackedStep();
    // A fee is paid in tickets and shows no ad, so it has no ad placement to report.
    if (step.RewardType == RewardCenterItemType::NextStage)
        return;
    // A resting sticky reward offers no ad, so nothing is sent. Less than one second of rest
    // counts as 0 here and passes as available.
    if (step.StepId == 0 && SecondsLeft(model->StickyItemCooldownTime) >= 1) {
        Logger::Info("[RewardCenterController]::GetAdPerformanceTrackingSuffix, reward_center stages completed and "
                     "sticky item is not available");
        return;
    }
    std::string suffix;
    switch (step.RewardType) {
    case RewardCenterItemType::StickyItem: suffix = "_chip_0"; break;
    // Among chip steps, step 5 has a placement of its own: it is sent as "reward_center_chip_2",
    // the others as "reward_center_chip_1".
    case RewardCenterItemType::Chips: suffix = step.StepId == 5 ? "_chip_2" : "_chip_1"; break;
    case RewardCenterItemType::ChipsAndTickets: suffix = "_chip_ticket"; break;
    case RewardCenterItemType::Vip: suffix = "_vip_point"; break;
    case RewardCenterItemType::XpBoost: suffix = "_xp_boost"; break;
    case RewardCenterItemType::Tickets: suffix = "_ticket_0"; break;
    case RewardCenterItemType::NextStage: return;
    }
    Track({.Counter = "ad_placement_performance",
           .Kingdom = "rewarded",
           .Phylum = "reward_center" + suffix,
           .Class = "",
           .Family = family,
           .Genus = _userModel ? _userModel->Genus() : "",
           .Value = step.GetTaxonomyItemRewardValue(),
           .Attribute = _adFunnelId.value_or("")});
}

} // namespace Quadrel::Core
