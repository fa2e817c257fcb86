#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Service/Rooms/RoomResults.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/View/Interface/Lobby/IMainListener.h"
#include "Core/View/Interface/Lobby/IMainView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ActiveGameModel;
class CrossPromoHelper;
class CurrentRoomModel;
class ICampaignService;
class ICurrencyAnimationService;
class IDailyBonusService;
class IFortuneWheelService;
class IVedozoService;
struct DailyBonusData;
class FeedbackModel;
class IFpsTrackService;
class ISumoLogicService;
class ILocalTrackingService;
class IPrefs;
class IRateUsService;
class OptimizationServiceBase;
class IFriendsManager;
class TosPpModel;
class ILoadingController;
class ServerMaintenanceModel;
class TarvoErrorModel;
enum class FortuneWheelError;
class VuredModel;
class IApplicationEventHandler;
class IRewardedAdService;
class IBasicPopupManager;
class IRequestService;
class IRoomsService;
class ITransitionManager;
class SettingsModel;
class UserModel;

class MainOfferButtons;

class IMainController : public virtual Object
{};

/// The main screen: builds the game-mode cards from the server's room cards, keeps their player counts fresh while
/// the screen has the focus, and leads to quick play or to room selection. Once a table's game is set up it hands
/// over to the game screen.
class MainController final : public BaseController<>,
                             public IMainController,
                             public IMainListener,
                             public IBackButtonClickable,
                             public ITrackable
{
public:
    /// From this long on, the tournament card shows no countdown.
    static constexpr TimeSpan VedozoTimerLimit = TimeSpan::FromDays(31);
    /// The tournament card's countdown text: whole days with the day word, or the clock under a day.
    static std::string VedozoTimeText(std::int64_t remaining);

    /// How long the overlay waits for an advertisement that is not ready yet.
    static constexpr int RewardedVideoTimeoutSeconds = 7;

    MainController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    std::string TrackingName() const override { return "lobby"; }
    bool IsOpaque() const override { return true; }
    bool IsSuperior() const override { return true; }
    void Focus() override;
    void UnFocus() override;
    void OnDisconnected() override;
    void OnAndroidBack() override;

    void OnPlayNowButtonPressed() override;
    void OnRegularRoomsSelected() override;
    void OnSpecialRoomSelected() override;
    void OnRegularRoomCreateTableSelected() override;
    void OnSpecialRoomCreateTableSelected() override;
    void OnVuredSelected() override;
    void OnContinuousPlaySelected() override;
    void OnVedozoSelected() override;
    void OnWatchAndPlayPlaySelected() override;
    void OnCrossPromoButtonPressed(RoomCardId cardId) override;
    void OnHowToPlayButtonPressed() override;
    void OnLeaderboardButtonPressed() override;
    void OnFriendsButtonPressed() override;
    void OnSettingsButtonPressed() override;
    /// The player left the screen alone for a while; only noted.
    void OnIdle() override;

    const MenuItemList& MenuItems() const { return _menuItems; }
    const std::shared_ptr<CrossPromoHelper>& CrossPromos() const { return _crossPromoHelper; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    /// Explains, once, why the player was taken from the last table.
    void OnViewShown() override;

private:
    void BuildMenuItems();
    /// The card's lock message and, on the watch-and-play card, its plays left, in the current language.
    static void WriteTexts(MenuItem& item);
    /// The Vured card follows its window: open while the window is, with the countdown under it.
    void OnVuredTick(const std::string& timeLeft);
    void OnVuredStateChanged(VuredState state);
    /// The card as the schedule stands now, when the screen is made.
    void DrawVuredSchedule();
    /// The tournament card counts down to the race's end while it runs and to its start otherwise.
    void OnVedozoTick(std::int64_t remaining);
    void OnVedozoSummaryChanged(bool isActive, std::int64_t remaining);
    void DrawVedozoState();
    void OnLanguageChanged();
    void OnVideoStatusChanged(RewardedVideoType place, RewardedVideoResult result);
    void OnRewardedVideoTimeout();
    void RefreshCounts();
    void OnRoomsUpdated();
    void OnRoomCardsChanged();
    void OnGameInitCompleted();
    void SelectRooms(MenuItemType type, bool createTable);
    void OnJoinError(JoinTableError error, const std::string& gameType);
    void OnCreateTableResult(CreateTableStatus status);
    void ShowPopup(const std::string& message, bool closeOnLeft, std::function<void()> onClose = {});
    /// The player is short of the currency of `section`: the popup's buy button opens the store there.
    void ShowNotEnoughPopup(const std::string& reason, EStoreSection section);
    void Track(AnalyticsEvent event) const;
    void DrawBadges();
    void TrackWarning(const std::string& className, const std::string& family) const;
    void ShowKickNotice();
    void ShowMaintenanceNotice();
    void OnFortuneWheelError(FortuneWheelError error);
    /// Shows the wheel button while a free or a super wheel is on offer, else closes it.
    void SetFortuneWheelButton();
    /// A low rating while the server asks for feedback: the feedback form, from the review.
    void OnRateUsFeedbackRequested();
    /// Once per view load: the updated privacy policy, when this device has not shown it and its experiment is on.
    void ShowPrivacyPolicyUpdate();
    /// Fresh daily bonus data waits for this screen to have the focus; a bonus ready then opens once per delivery.
    void OnDailyBonusDataReceived(const DailyBonusData& data);
    void CheckDailyBonus(const DailyBonusData& data);
    /// The tournament's final prize: said in a popup whose button flies it in, and claimed at once.
    void OnFinalPrizeWaitingForClaim();

    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IRoomsService> _roomsService;
    std::shared_ptr<ActiveGameModel> _activeGameModel;
    std::shared_ptr<IRequestService> _requestService;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<StoreData> _storeData;
    std::shared_ptr<IApplicationEventHandler> _applicationEventHandler;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<CurrentRoomModel> _currentRoomModel;
    std::shared_ptr<VuredModel> _vuredModel;
    std::shared_ptr<ServerMaintenanceModel> _maintenanceModel;
    std::shared_ptr<TarvoErrorModel> _errors;
    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<CrossPromoHelper> _crossPromoHelper;
    /// Held weakly: the manager holds the context that holds this screen.
    Handle<ITransitionManager> _transitionManager;
    std::shared_ptr<IVuredTimeManager> _vuredSchedule;
    std::shared_ptr<IRateUsService> _rateUs;
    std::shared_ptr<FeedbackModel> _feedback;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<IRewardedAdService> _rewardedAds;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<TosPpModel> _tosPp;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<IFpsTrackService> _fpsTrackService;
    std::shared_ptr<ISumoLogicService> _loginFunnel;
    std::shared_ptr<IDailyBonusService> _dailyBonus;
    std::shared_ptr<ICampaignService> _campaigns;
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimation;
    std::shared_ptr<SettingsModel> _settings;
    /// The reward-center and best-offer buttons.
    std::shared_ptr<MainOfferButtons> _offerButtons;
    std::shared_ptr<IFortuneWheelService> _wheels;
    MenuItemList _menuItems;
    /// This screen is the one in front.
    bool _isFocused = false;
    /// Daily bonus data arrived and has not yet been looked at with this screen in front.
    bool _isDailyBonusWaiting = false;
    /// The Vured card's item, absent while the server sends no such card.
    std::shared_ptr<VuredMenuItem> _vuredMenuItem;
    std::shared_ptr<ContinuousPlayMenuItem> _continuousPlayMenuItem;
    std::shared_ptr<WatchAndPlayMenuItem> _watchAndPlayMenuItem;
    std::shared_ptr<VedozoMenuItem> _vedozoMenuItem;
    /// What the race card's countdown was last written for: the time it shows (whole days count as their start) and
    /// whether the race ran. A tick that shows the same is neither formatted nor drawn again; a new language clears it.
    std::optional<std::pair<std::int64_t, bool>> _vedozoShown;
    /// A watch-and-play press found no advertisement ready and waits for the overlay's time-out.
    bool _rewardedVideoRequested = false;
    /// The current watch-and-play advertisement has granted its entry.
    bool _hasRewarded = false;
    std::optional<std::string> _adFunnelId;
};

} // namespace Quadrel::Core
