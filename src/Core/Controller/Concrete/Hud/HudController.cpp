/*
 * Fills the top bar by reading the user model and the services and pushing the values into the
 * view, which reports presses back through the listener. OnViewLoaded draws the bar once, then
 * subscribes the drawing methods to the change events, so later updates follow the same path as
 * the first draw. The services may be absent and are checked before use, while the user model is
 * required. The race layout flag links the tournament lobby to the VIP animations, which are
 * refused while it is set. Fly-ins run as coroutines that look the view up again after waiting,
 * because the bar may have unloaded meanwhile.
 */
#include "Core/Controller/Concrete/Hud/HudController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Animations/ICurrencyAnimationController.h"
#include "Core/Controller/Concrete/Hud/ShopRibbon.h"
#include "Core/Controller/Concrete/Profile/ProfileOpener.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Controller/Concrete/Vip/IVipLevelUpController.h"
#include "Core/Controller/Concrete/Vip/VipCenterOpener.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimatorHost.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Optimization/MainLogoExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

#include <charconv>

namespace Quadrel::Core {

namespace {

constexpr int HudSortingOrder = 50;
// Passed for both size arguments of the profile picture's URL.
constexpr int PictureSize = 128;

} // namespace

// The profile opener is given the base class's Context member, because the parameter of the same
// name has already been moved into the base by then.
HudController::HudController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _userModel(serviceLocator->Get<UserModel>()),
    _facebookService(serviceLocator->Get<IFacebookService>()), _vipService(serviceLocator->Get<IVipService>()),
    _levelService(serviceLocator->Get<ILevelService>()),
    _linkingEmailService(serviceLocator->Get<ILinkingEmailService>()),
    _animatorHost(serviceLocator->Get<ICurrencyAnimatorHost>()),
    _userFeatures(serviceLocator->Get<IUserFeatureService>()),
    _rewardCenter(serviceLocator->Get<IRewardCenterService>()), _vedozo(serviceLocator->Get<IVedozoService>()),
    _experiments(serviceLocator->Get<OptimizationServiceBase>()), _offerWall(serviceLocator->Get<ITapJoyService>()),
    _products(serviceLocator->Get<ProductsData>()), _storeData(serviceLocator->Get<StoreData>()),
    _loading(serviceLocator->Get<ILoadingController>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _campaigns(serviceLocator->Get<ICampaignService>()), _profileOpener(New<ProfileOpener>(*serviceLocator, Context))
{
    ViewName = Core::ViewName::HudView;
}

Task<std::optional<ViewData>> HudController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromBottom<IHudView>(Core::ViewName::HudView, HudSortingOrder);
}

// Without a view nothing is registered or scheduled. Subscriptions go into WhileLoaded; the
// animator registration and the two timers are not covered by it and are undone in
// OnViewUnloadStarted.
void HudController::OnViewLoaded()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    view->SetListener(Handle<IHudListener>(this));
    if (_animatorHost)
        _animatorHost->SetAnimator(Self(this));
    view->SetMainLogo(MainLogo());
    view->ResetAllCurrencyCanvas();
    DrawVip();
    // Besides drawing, this uses up the experience history, so a gain made before the bar loaded
    // is played here.
    RefreshStats();

    WhileLoaded.Add(_userModel->OnChipsUpdated, this, &HudController::RefreshStats);
    WhileLoaded.Add(_userModel->OnTicketsUpdated, this, &HudController::RefreshStats);
    // The event's state is dropped because RefreshStats asks the service for the link status
    // itself.
    if (_linkingEmailService)
        WhileLoaded.Add(_linkingEmailService->OnUserProfileLinkStatusChanged, this,
                        [this](LinkingEmailState) { RefreshStats(); });
    // The VIP data may arrive after the bar has opened; before it the bar shows 0 of 0.
    if (_vipService)
        WhileLoaded.Add(
            _vipService->OnVipDataReady(), this,
            [this](const std::optional<UserVipInfo>&, const std::optional<VipLevel>&) { OnVipDataReady(); });
    WhileLoaded.Add(Platform::Get<Platform::Localization>().OnLanguageChanged, this, &HudController::OnLanguageChanged);
    // Needs no first draw of its own, since RefreshStats above has already passed the booster to
    // the view with the stats.
    if (_rewardCenter)
        WhileLoaded.Add(_rewardCenter->OnExpBoostUpdated(), this, &HudController::DrawExpBoost);
    // Draws with whatever is known now. If the chip packages have not arrived, the list may still
    // be empty, and the event below draws the ribbon again.
    SetShopRibbon();
    if (_products)
        WhileLoaded.Add(_products->OnMobileProductsReady, this, &HudController::SetShopRibbon);
    if (_offerWall)
        WhileLoaded.Add(_offerWall->OnTapJoyServiceStatus(), this, [this](bool) {
            // A status that comes before the products is skipped without loss: the products' own
            // event calls SetShopRibbon, which reads the offer wall afresh.
            if (_products && _products->IsMobileProductsReady())
                SetShopRibbon();
        });
    if (_vedozo) {
        WhileLoaded.Add(_vedozo->OnLobbyStateChanged(), this, [this](bool) { OnVedozoLobbyStateChanged(); });
        // The state at loading is applied at once; only later changes go through the delay.
        SetRaceLayout(_vedozo->IsVedozoLobbyActive());
    }
    // Each bounce schedules the next one, so a timer left running here would start a second chain
    // beside the new one.
    MainLoop::Unschedule(_shopButtonTimer);
    _shopButtonTimer = MainLoop::Schedule(ShopButtonFirstDelay, Weak(this, [this] { AnimateShopButton(); }));
}

// The next bounce is planned before the view is looked up, so a missing view costs one bounce and
// does not end the chain; OnViewUnloadStarted ends it. With the current delays the bounces fall
// 1.5, 15 and 28.5 seconds after loading, and so on.
void HudController::AnimateShopButton()
{
    _shopButtonTimer = MainLoop::Schedule(ShopButtonPeriod, Weak(this, [this] { AnimateShopButton(); }));
    if (const auto view = ViewAs<IHudView>())
        view->AnimateShopButton(_offerWall && _offerWall->Multiplier() > 1);
}

HudMainLogoType HudController::MainLogo() const
{
    // Without the experiment service, or without this experiment, the default logo is used.
    const auto experiment = _experiments ? _experiments->GetExperiment<MainLogoExperiment>() : nullptr;
    return experiment ? experiment->MainLogoType : HudMainLogoType::TarvoDefault;
}

// Runs at loading, on product and offer wall events and on a language change, and works everything
// out anew each time. A missing offer wall counts as multiplier 0 without a promotion, and missing
// products count as an empty list.
void HudController::SetShopRibbon()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    const bool promotion = _offerWall && (_offerWall->IsChipOfferActive() || _offerWall->IsTicketOfferActive());
    const ShopRibbon ribbon = ShopRibbon::For(_offerWall ? _offerWall->Multiplier() : 0, promotion,
                                              _products ? _products->Chips : std::vector<ProductItem>{});
    // A multiplier above 0 marks a text with a number to fill in: 3 is formatted into the offer
    // wall's text, while 0 means a plain lookup of the key.
    view->SetShopRibbonText(ribbon.Multiplier > 0 ? Util::LocalizedFormat(ribbon.Key, ribbon.Multiplier)
                                                  : Util::Localized(ribbon.Key));
}

void HudController::OnProfileButtonPressed()
{
    RequestProfile(ProfileTab::Statics);
}

void HudController::OnLevelButtonPressed()
{
    RequestProfile(ProfileTab::Level);
}

// The user id is kept as text and must be a number from its first character to its last. "123"
// opens profile 123; "123a" stops before the end, and an empty or too large id gives an error, so
// in these cases the press does nothing.
void HudController::RequestProfile(ProfileTab tab)
{
    const std::string id = _userModel->UserId.value_or("");
    std::int64_t uid = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), uid);
    if (error != std::errc{} || end != id.data() + id.size())
        return;
    _profileOpener->Open(uid, tab);
}

void HudController::OnStoreButtonPressed(EStoreSection section, HudStoreButtonType buttonType)
{
    const auto context = Context.Lock();
    if (!context)
        return;
    // The store is opened without arguments, so the source and the section travel through the
    // shared store data and must be written before Open. A button type other than the first two is
    // recorded as the ticket button.
    if (_storeData) {
        _storeData->Source = buttonType == HudStoreButtonType::StoreButton       ? "shop"
                             : buttonType == HudStoreButtonType::ChipsPlusButton ? "chip_button"
                                                                                 : "ticket_button";
        _storeData->SetStoreSection(section);
    }
    context->Open<IStoreController>();
}

void HudController::OnVipButtonPressed()
{
    // Checked before the overlay goes up, so a press that cannot open anything does not raise it.
    const auto context = Context.Lock();
    if (!context)
        return;
    if (_loading)
        _loading->Show();
    if (_vipService)
        _vipService->TrackVipButtonClickedEvent(_localTracking ? _localTracking->GetActivePath(1) : "");
    // The overlay is handed on because this method does not take it down itself.
    OpenVipCenter(*context, _loading);
}

void HudController::OnProfileLinkingEmailButtonPressed()
{
    if (_loading && !_loading->IsActive())
        _loading->Show();
    // Marked before the location is entered, so the request is already known as the user's own
    // when the campaign is looked for.
    if (_linkingEmailService)
        _linkingEmailService->SetShowPopupRequestedByUser();
    // The campaign of this place is the linking offer, which takes the overlay down as it opens.
    if (_campaigns)
        _campaigns->EnterLocation(CampaignShowLocation::LinkingEmail);
}

void HudController::DrawExpBoost()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    const std::optional<ExpBoostModel> boost = _userFeatures ? _userFeatures->GetExpBoostModel() : std::nullopt;
    // A missing booster is sent as an inactive one, so the view also hears that a booster has
    // ended instead of keeping the last one it was given.
    view->SetExpBoostData(boost.value_or(ExpBoostModel::Inactive(DateTime::Now())));
}

void HudController::OnVedozoLobbyStateChanged()
{
    // The lobby's own screen comes in first; the bar follows once it stands.
    MainLoop::Unschedule(_vedozoLayoutTimer);
    // The state is read when the timer fires, not when it is set, and each change restarts the
    // wait. If the lobby opens and closes again 0.3 seconds later, there is one layout call, 0.8
    // seconds after the opening, with the closed state.
    _vedozoLayoutTimer = MainLoop::Schedule(VedozoLayoutDelay, Weak(this, [this] {
                                                _vedozoLayoutTimer = TimerId::None;
                                                if (_vedozo)
                                                    SetRaceLayout(_vedozo->IsVedozoLobbyActive());
                                            }));
}

// The flag changes only together with the view, so without a view the old layout stays recorded.
// The exchange yields the previous value, so the bar registers as animator again only on the step
// from race layout to normal; a repeated false, such as the usual one at loading, does not
// register it twice.
void HudController::SetRaceLayout(bool active)
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    view->SetVedozoLobbyState(active);
    // The race's layout has no VIP grade on the bar: VIP points won meanwhile wait, and fly in once it is back.
    if (std::exchange(_raceLayout, active) && !active && _animatorHost)
        _animatorHost->SetAnimator(Self(this));
}

void HudController::OnViewUnloadStarted()
{
    // Ends the registration made in OnViewLoaded, so the host does not go on giving fly-ins to a
    // bar that is unloading.
    if (_animatorHost)
        _animatorHost->RemoveAnimator(*this);
    // The exchange also resets the stored ids, so neither goes on naming a cancelled timer.
    MainLoop::Unschedule(std::exchange(_vedozoLayoutTimer, TimerId::None));
    MainLoop::Unschedule(std::exchange(_shopButtonTimer, TimerId::None));
}

// Sends the whole set of stats each time, whichever value changed. If the level service reports a
// gain, the progress bar is drawn at its old place and then animated to the new one.
void HudController::RefreshStats()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    const std::string userId = _userModel->UserId.value_or("");
    // The email section is shown only to Facebook users, and only while the linking service is
    // present and enabled.
    HudStats stats{
        .DisplayName = _userModel->GetName(),
        .Level = _userModel->Level,
        .Chips = _userModel->Chips(),
        .Tickets = _userModel->Tickets(),
        .Exp = _userModel->Percentage,
        .AvatarUrl = _facebookService ? _facebookService->GetProfilePictureUrl(userId, PictureSize, PictureSize) : "",
        .HasUserReachedLastLevel = _userModel->HasUserReachedMaxLevel(),
        .ShowEmailLinkSection =
            _linkingEmailService && !_linkingEmailService->IsDisabled() && _userModel->IsFacebookUser(),
        .IsEmailLinked = _linkingEmailService && _linkingEmailService->IsEmailLinked(),
        .ExpBoost = _userFeatures ? _userFeatures->GetExpBoostModel() : std::nullopt,
    };

    ExperienceHistory before, after;
    std::int64_t gained = 0;
    const bool hasHistory = _levelService && _levelService->TryGetExperienceDelta(before, after, gained);
    // The before and after records are read only if the service reported a history; a history
    // without a positive gain is drawn without animation.
    if (hasHistory && gained > 0) {
        // Puts the bar back to where it stood before the gain. With 40 before and 65 after, the
        // stats show 40 and the animation runs from 40 to 65; otherwise the bar would jump to 65
        // first. Only the bar is put back: the level is already the current one.
        stats.Exp = before.Percentage;
        view->SetStats(stats);
        view->AnimateLevelProgressBar({
            .PreviousExperience = before.Experience,
            .CurrentExperience = after.Experience,
            .PreviousRequired = before.RequiredExperience,
            .CurrentRequired = after.RequiredExperience,
            .Gained = gained,
            .Level = _userModel->Level,
            .PreviousPercentage = before.Percentage,
            .CurrentPercentage = after.Percentage,
        });
    } else {
        view->SetStats(stats);
    }
    // Cleared in both branches. This method runs on every change of chips or tickets, so a history
    // left in place would play the same gain again.
    if (_levelService)
        _levelService->ClearGainedExperienceHistory();
}

void HudController::DrawVip()
{
    const auto view = ViewAs<IHudView>();
    if (!view || !_vipService)
        return;
    view->SetUserVipData(_vipService->GetProgressData());
    // Without VIP info the badge is left as it is. The returned task is dropped, since nothing
    // here depends on the badge being in place; ShowVipLevelUpAnimation does wait for it.
    if (const auto info = _vipService->GetCurrentVipInfo())
        (void)view->SetVipGrade3dIcon(info->Level);
}

void HudController::OnVipDataReady()
{
    DrawVip();
}

// Chips and tickets are set one by one here, not through RefreshStats, so a language change leaves
// the experience history unused for the next refresh.
void HudController::OnLanguageChanged()
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    SetShopRibbon();
    view->SetUserChips(_userModel->Chips());
    view->SetUserTickets(_userModel->Tickets());
    view->OnLanguageChanged();
    if (_vipService)
        view->SetUserVipData(_vipService->GetProgressData());
}

// Handles chips and tickets only; another currency returns at once, and VIP points go through
// PlayVipAnimation. The task finishes when the fly-in has ended, or early if it could not open.
Task<> HudController::PlayCurrencyAnimation(Currency currency, std::int64_t amount)
{
    const auto context = Context.Lock();
    if (!ViewAs<IHudView>() || !context || (currency != Currency::Chip && currency != Currency::Ticket))
        co_return;
    const CurrencyAnimationData data{.Currency = currency, .Amount = amount};
    std::shared_ptr<ICurrencyAnimationController> flyIn;
    if (currency == Currency::Chip)
        flyIn = context->Open<IChipsCurrencyAnimationController>(data);
    else
        flyIn = context->Open<ITicketCurrencyAnimationController>(data);
    if (!flyIn)
        co_return;
    flyIn->AnimationStartedTask().Callback(Weak(this, [this](const Task<CurrencyAnimationData>& started) {
        if (const auto view = ViewAs<IHudView>(); view && started.IsSucceeded())
            view->OnCurrencyAnimationStarted(started.Result().Currency);
    }));
    {
        // The inner scope ends the subscription before the final call to the view, so no late
        // progress event can write a partly counted balance after the end.
        Subscriptions whileFlying;
        whileFlying.Add(flyIn->OnCurrencyAnimationProgress(), this, &HudController::ShowCounted);
        const Task<CurrencyAnimationData> ended = flyIn->AnimationEndedTask();
        co_await WhenAny({Task<>(ended)});
    }
    Logger::Info("[HudController]::OnCurrencyAnimationCompleted " + EnumName(currency));
    // Looked up again, as the view may have gone during the wait.
    if (const auto view = ViewAs<IHudView>())
        view->OnCurrencyAnimationEnded(currency);
}

// With a balance of 5000, an amount of 1000 and progress 0.25, the bar shows 5250; fractions are
// cut off. The product is taken in double because a float cannot hold every whole number above
// 16,777,216.
void HudController::ShowCounted(const CurrencyAnimationData& data, float progress)
{
    const auto view = ViewAs<IHudView>();
    if (!view)
        return;
    // The user model still holds the balance from before the grant while the fly-ins play.
    const auto counted = static_cast<std::int64_t>(static_cast<double>(data.Amount) * progress);
    if (data.Currency == Currency::Chip)
        view->SetUserChips(_userModel->Chips() + counted);
    else if (data.Currency == Currency::Ticket)
        view->SetUserTickets(_userModel->Tickets() + counted);
}

// False means the points were not played. Only the path that returns true clears the consumable
// points, so a refused animation leaves them for a later attempt.
Task<bool> HudController::PlayVipAnimation(std::optional<VipProgress> currentProgress,
                                           std::optional<VipProgress> prevProgress, UserVipInfo userVipInfo,
                                           std::int64_t amount)
{
    const auto view = ViewAs<IHudView>();
    const auto context = Context.Lock();
    const std::optional<VipLevel> level = _vipService ? _vipService->GetCurrentLevel() : std::nullopt;
    if (_raceLayout) {
        Logger::Info("StartVipPointAnimation: the VIP grade is not on the bar");
        co_return false;
    }
    if (!prevProgress || !currentProgress || !level || !view || !context) {
        // The log names the missing value with "True", in the order previous progress, current
        // progress, level. "False:True:False" means the current progress was missing; three times
        // "False" leaves the view or the context as the cause.
        Logger::Info("StartVipPointAnimation: " + std::string(prevProgress ? "False" : "True") + ":" +
                     (currentProgress ? "False" : "True") + ":" + (level ? "False" : "True"));
        co_return false;
    }
    // Sets the bar back to its old progress, so the movement starts from there even if newer data
    // had already been drawn.
    view->SetUserVipData(prevProgress);
    // Both ends of the movement are kept as members because the progress event that starts it does
    // not carry them.
    _prevProgress = prevProgress;
    _currentProgress = currentProgress;
    _userVipInfo = userVipInfo;
    const std::shared_ptr<ICurrencyAnimationController> flyIn = context->Open<IVipPointCurrencyAnimationController>(
        CurrencyAnimationData{.Currency = Currency::Vip, .Amount = amount});
    if (!flyIn)
        co_return false;
    flyIn->AnimationStartedTask().Callback(Weak(this, [this](const Task<CurrencyAnimationData>& started) {
        if (const auto shown = ViewAs<IHudView>(); shown && started.IsSucceeded())
            shown->OnCurrencyAnimationStarted(Currency::Vip);
    }));
    {
        Subscriptions whileFlying;
        whileFlying.Add(flyIn->OnCurrencyAnimationProgress(), this,
                        [this](const CurrencyAnimationData&, float) { OnVipFlyInStarted(); });
        const Task<CurrencyAnimationData> ended = flyIn->AnimationEndedTask();
        co_await WhenAny({Task<>(ended)});
    }
    Logger::Info("[HudController]::OnCurrencyAnimationCompleted " + EnumName(Currency::Vip));
    if (_vipService) {
        // Done only after the fly-in, so the points count as used once they have been played. The
        // refresh that follows is not waited for.
        _vipService->ClearConsumablePoints();
        _vipService->GetVipData(true).Forget();
    }
    if (const auto shown = ViewAs<IHudView>())
        shown->OnCurrencyAnimationEnded(Currency::Vip);
    co_return true;
}

// Called on progress events of the fly-in. Once the view has finished moving the bar, the stored
// pair is cleared, and further events do nothing.
void HudController::OnVipFlyInStarted()
{
    const auto view = ViewAs<IHudView>();
    if (!view || !_prevProgress || !_currentProgress)
        return;
    view->SetProgressData(*_prevProgress, *_currentProgress).Callback(Weak(this, [this](const Task<bool>&) {
        _prevProgress.reset();
        _currentProgress.reset();
    }));
}

Task<bool> HudController::ShowVipLevelUpAnimation(UserVipInfo userVipInfo)
{
    const std::optional<VipLevel> level = _vipService ? _vipService->GetCurrentLevel() : std::nullopt;
    const auto context = Context.Lock();
    // The new grade's badge flies home to the VIP grade on the bar: in the race's layout it waits with the points.
    if (_raceLayout) {
        Logger::Info("ShowVipLevelUpAnimation: the VIP grade is not on the bar");
        co_return false;
    }
    if (!level || !context)
        co_return false;
    const auto popup =
        context->Open<IVipLevelUpController>(VipLevelUpControllerData{.Info = userVipInfo, .Level = *level});
    // The popup is needed under two interfaces: this one gives its opened and closed events, the
    // other takes the badge. Without either there is nothing to wait for.
    const auto screen = As<IController>(popup);
    if (!popup || !screen)
        co_return false;
    // Declared before the subscriptions, so it is destroyed after them and outlives the handler
    // that refers to it.
    TaskCompletionSource<bool> closed;
    Subscriptions whileShown;
    // Once the popup stands, the bar places the badge of the new grade and hands it over for the popup's own badge
    // to fly into.
    whileShown.Add(screen->OnViewOpened(), this,
                   [this, weakPopup = std::weak_ptr<IVipLevelUpController>(popup), grade = userVipInfo.Level] {
                       const auto view = ViewAs<IHudView>();
                       if (!view)
                           return;
                       // The badge is handed over only after the new grade has been placed; any
                       // earlier, the popup could receive the previous grade's object. The popup
                       // is held weakly, so a slow placement does not keep a closed popup alive.
                       view->SetVipGrade3dIcon(grade).Callback(Weak(this, [this, weakPopup](const Task<>& placed) {
                           const auto shown = ViewAs<IHudView>();
                           if (const auto opened = weakPopup.lock(); opened && shown && placed.IsSucceeded())
                               opened->SetHudVip3dIcon(shown->GetVip3dObject());
                       }));
                   });
    // A repeated close event changes nothing, as the first result stands.
    whileShown.Add(screen->OnViewClosed(), this, [&closed] { closed.TrySetResult(true); });
    const bool result = co_await closed.GetTask();
    whileShown.Clear();
    co_return result;
}

} // namespace Quadrel::Core
