/*
 * Drives the main screen: turns the room cards from the rooms service into a list of menu items,
 * keeps the counts, countdowns and badges on them current, and turns the player's taps into server
 * requests, popups or other screens. OnViewLoaded ties the service events to handlers and then
 * builds and draws everything once; after that, events change the stored items and pass them to
 * the view one by one. The typed item pointers share their objects with the menu list, so a
 * rebuild renews both together. A tap that asks the server for a table is not answered in place:
 * the outcome returns as a game start, a join error or a table creation result.
 */
#include "Core/Controller/Concrete/Lobby/MainController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Campaign/MainOfferButtons.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Leaderboard/Top25Controller.h"
#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Controller/Concrete/LevelUp/HowToPlayController.h"
#include "Core/Controller/Concrete/Lobby/CreateTableController.h"
#include "Core/Controller/Concrete/Lobby/CrossPromoHelper.h"
#include "Core/Controller/Concrete/Lobby/LobbyPanels.h"
#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Controller/Concrete/Store/StoreEntry.h"
#include "Core/Controller/Concrete/Wheel/FortuneWheelButtonController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/FortuneWheel/TarvoErrorModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/RoomCardIdExtension.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Optimization/KestalPrivacyPolicyUpdateExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/RateUs/IRateUsService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Tracking/IFpsTrackService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// Only looks services up and builds the two helpers; no event is subscribed before the view has
// loaded. Many of these services are tested for null where they are used, while the user model,
// the active game model, the request service and the popup manager are used without a test and so
// must be registered.
MainController::MainController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _userModel(serviceLocator->Get<UserModel>()),
    _roomsService(serviceLocator->Get<IRoomsService>()), _activeGameModel(serviceLocator->Get<ActiveGameModel>()),
    _requestService(serviceLocator->Get<IRequestService>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()), _storeData(serviceLocator->Get<StoreData>()),
    _applicationEventHandler(serviceLocator->Get<IApplicationEventHandler>()),
    _trackService(serviceLocator->Get<ITrackService>()), _currentRoomModel(serviceLocator->Get<CurrentRoomModel>()),
    _vuredModel(serviceLocator->Get<VuredModel>()), _maintenanceModel(serviceLocator->Get<ServerMaintenanceModel>()),
    _errors(serviceLocator->Get<TarvoErrorModel>()), _loadingController(serviceLocator->Get<ILoadingController>()),
    _transitionManager(serviceLocator->Get<ITransitionManager>()),
    _vuredSchedule(serviceLocator->Get<IVuredTimeManager>()), _rateUs(serviceLocator->Get<IRateUsService>()),
    _feedback(serviceLocator->Get<FeedbackModel>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _rewardedAds(serviceLocator->Get<IRewardedAdService>()), _prefs(serviceLocator->Get<IPrefs>()),
    _tosPp(serviceLocator->Get<TosPpModel>()), _friends(serviceLocator->Get<IFriendsManager>()),
    _experiments(serviceLocator->Get<OptimizationServiceBase>()),
    _fpsTrackService(serviceLocator->Get<IFpsTrackService>()), _loginFunnel(serviceLocator->Get<ISumoLogicService>()),
    _dailyBonus(serviceLocator->Get<IDailyBonusService>()), _campaigns(serviceLocator->Get<ICampaignService>()),
    _vedozo(serviceLocator->Get<IVedozoService>()),
    _currencyAnimation(serviceLocator->Get<ICurrencyAnimationService>()),
    _settings(serviceLocator->Get<SettingsModel>()), _wheels(serviceLocator->Get<IFortuneWheelService>())
{
    ViewName = Core::ViewName::MainView;
    const auto device = serviceLocator->Get<TarvoDeviceInfo>();
    // The helper needs a device id even when no device info is registered, hence the fixed
    // fallback id.
    _crossPromoHelper = New<CrossPromoHelper>(_trackService, _userModel,
                                              device ? device->GetDeviceIdForTaxonomy()
                                                     : std::string(TarvoDeviceInfo::UnknownTaxonomyId));
    _offerButtons = New<MainOfferButtons>(serviceLocator, Context);
}

Task<std::optional<ViewData>> MainController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromBottom<IMainView>(Core::ViewName::MainView);
}

// Without a view or the rooms service the screen stays inert: nothing is subscribed or drawn. The
// handlers below can therefore use the rooms service without testing it again.
void MainController::OnViewLoaded()
{
    const auto view = ViewAs<IMainView>();
    if (!view || !_roomsService)
        return;
    view->SetListener(Handle<IMainListener>(this));
    _offerButtons->OnViewLoaded(*view);
    if (_loginFunnel)
        _loginFunnel->OnMainView();
    // A reload of the screen starts with no entry granted, so the first reward after it counts.
    _hasRewarded = false;
    if (_rewardedAds)
        WhileLoaded.Add(_rewardedAds->OnVideoStatusChanged(), this, &MainController::OnVideoStatusChanged);
    WhileLoaded.Add(_roomsService->OnRoomsUpdated(), this, &MainController::OnRoomsUpdated);
    WhileLoaded.Add(_roomsService->OnRoomCardsInfoChanged(), this, &MainController::OnRoomCardsChanged);
    // The game mode is dropped: whatever the mode, a finished initialisation leads to the same
    // switch of context.
    WhileLoaded.Add(_activeGameModel->OnGameInitCompleted, this,
                    [this](ActiveGameModel::GameMode) { OnGameInitCompleted(); });
    WhileLoaded.Add(_roomsService->OnJoinError(), this, &MainController::OnJoinError);
    WhileLoaded.Add(_roomsService->OnCreateTableResult(), this, &MainController::OnCreateTableResult);
    if (_vuredSchedule) {
        WhileLoaded.Add(_vuredSchedule->OnVuredTick(), this, &MainController::OnVuredTick);
        WhileLoaded.Add(_vuredSchedule->OnVuredTickEnd(), this, &MainController::OnVuredStateChanged);
    }
    if (_vedozo) {
        WhileLoaded.Add(_vedozo->OnVedozoTick(), this, &MainController::OnVedozoTick);
        WhileLoaded.Add(_vedozo->OnVedozoSummaryChanged(), this, &MainController::OnVedozoSummaryChanged);
    }
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, &MainController::OnLanguageChanged);
    if (_maintenanceModel)
        WhileLoaded.Add(_maintenanceModel->OnMaintenanceReceived, this, &MainController::ShowMaintenanceNotice);
    if (_errors)
        WhileLoaded.Add(_errors->OnFortuneWheelError, this, &MainController::OnFortuneWheelError);
    if (_rateUs)
        WhileLoaded.Add(_rateUs->OnFeedbackRequested(), this, &MainController::OnRateUsFeedbackRequested);
    if (_friends)
        WhileLoaded.Add(_friends->OnFriendListUpdated(), this, &MainController::DrawBadges);
    if (_dailyBonus)
        WhileLoaded.Add(_dailyBonus->OnDailyBonusDataReceived(), this, &MainController::OnDailyBonusDataReceived);
    if (_wheels)
        // The player's wheel state may arrive after the screen: a button not shown yet then comes.
        WhileLoaded.Add(_wheels->OnUserWheelDataUpdated(), this, [this] {
            // An open wheel button is left as it is; without this test each update of the wheel
            // data would open it again.
            if (const auto context = Context.Lock(); context && !context->IsOpen<FortuneWheelButtonController>())
                SetFortuneWheelButton();
        });
    if (_vedozo)
        WhileLoaded.Add(_vedozo->OnFinalPrizeWaitingForClaim(), this, &MainController::OnFinalPrizeWaitingForClaim);
    DrawBadges();
    SetFortuneWheelButton();
    ShowMaintenanceNotice();
    ShowPrivacyPolicyUpdate();
    // The items must exist before the schedule, the race state and the counts are drawn, because
    // those three write into items made here and skip what is not there.
    BuildMenuItems();
    _crossPromoHelper->SendCrossPromoViewTrack();
    // Puts the present state on the cards at once instead of leaving them bare until the next tick
    // or summary arrives.
    DrawVuredSchedule();
    DrawVedozoState();
    RefreshCounts();
    // Started last, when the items that an update writes to are in place.
    _roomsService->StartInterval();
}

// Mirrors OnViewLoaded: the offer buttons are released first, then the overlay that a requested
// advertisement may have left up is hidden, and the rooms interval stops.
void MainController::OnViewUnloadStarted()
{
    _offerButtons->OnViewUnloadStarted();
    _hasRewarded = false;
    if (_loadingController)
        _loadingController->Hide();
    if (!_roomsService)
        return;
    _roomsService->StopInterval();
}

void MainController::Focus()
{
    // Set before the bonus is looked at. Bonus data that came while another screen was in front
    // has only been marked as waiting, and this is where it gets its turn.
    _isFocused = true;
    if (_dailyBonus)
        CheckDailyBonus(_dailyBonus->GetDailyBonusData());
    DrawBadges();
    // Focus may come before the view is loaded; in that case OnViewLoaded starts the interval
    // itself.
    if (_roomsService && ViewLoaded())
        _roomsService->StartInterval();
}

void MainController::DrawBadges()
{
    // A missing friends service counts as nobody online, and a missing legal model as nothing
    // updated. One changed document, terms or privacy policy, is enough to light the second badge.
    if (const auto view = ViewAs<IMainView>())
        view->UpdateBadges(_friends ? _friends->OnlineCount() : 0, _tosPp && (_tosPp->PpUpdated || _tosPp->TosUpdated));
}

void MainController::UnFocus()
{
    _isFocused = false;
    if (_roomsService)
        _roomsService->StopInterval();
}

void MainController::OnDisconnected()
{
    // The sign-in that follows a drop owns the overlay; the screen only stops what it waited for.
    if (_roomsService)
        _roomsService->StopInterval();
    // With the request flag dropped, a timeout that still fires after the disconnect finds nothing
    // pending and shows no popup.
    _hasRewarded = false;
    _rewardedVideoRequested = false;
}

// Rebuilds the whole menu from the current cards. It runs at load and again when the cards change,
// so nothing may keep an old item across it. Without cards the view gets an empty list.
void MainController::BuildMenuItems()
{
    _menuItems.clear();
    // These pointers refer to items of the list just cleared. Left set, they would keep ticks
    // writing to items that are no longer on the screen when the new cards lack that mode.
    _vuredMenuItem.reset();
    _continuousPlayMenuItem.reset();
    _watchAndPlayMenuItem.reset();
    _vedozoMenuItem.reset();
    _crossPromoHelper->Clear();
    if (const auto& cards = _roomsService->GetRoomCards()) {
        for (const auto& card : *cards) {
            if (!card)
                continue;
            // Promotion cards take a path of their own: they get no level lock and no texts here,
            // just a type and an order.
            if (const auto promo = std::dynamic_pointer_cast<const CrossPromoRoomCard>(card)) {
                const MenuItemType promoType = RoomCardIdExtension::GetMenuItemType(promo->CardId);
                // A promotion without a menu type is kept from the helper too, so the helper knows
                // only those that have an item in the menu.
                if (promoType == MenuItemType::None)
                    continue;
                _crossPromoHelper->AddActiveCrossPromo(promo);
                _menuItems.push_back(std::make_shared<CrossPromoMenuItem>(promoType, card->Order));
                continue;
            }
            std::shared_ptr<MenuItem> item;
            // A mode that depends on a service gets an item only when that service exists. Later
            // code leans on this: a set race item implies a race service, so its state is read
            // without a further test. Cards of other kinds are skipped.
            if (card->CardId == RoomCardId::Classic)
                item = std::make_shared<MenuItem>(MenuItemType::ClassicRooms, card->Order);
            else if (card->CardId == RoomCardId::Plus)
                item = std::make_shared<MenuItem>(MenuItemType::SpecialRooms, card->Order);
            else if (card->CardId == RoomCardId::Vured && _vuredSchedule)
                item = _vuredMenuItem = std::make_shared<VuredMenuItem>(MenuItemType::Vured, card->Order);
            else if (card->CardId == RoomCardId::WatchAndPlay && _rewardedAds)
                item = _watchAndPlayMenuItem =
                    std::make_shared<WatchAndPlayMenuItem>(MenuItemType::WatchAndPlay, card->Order);
            else if (card->CardId == RoomCardId::Vedozo && _vedozo)
                item = _vedozoMenuItem = std::make_shared<VedozoMenuItem>(MenuItemType::Vedozo, card->Order);
            else if (card->CardId == RoomCardId::ContinuousPlay)
                item = _continuousPlayMenuItem =
                    std::make_shared<ContinuousPlayMenuItem>(MenuItemType::ContinuousPlay, card->Order);
            else
                continue;
            // The required level itself is enough: with a minimum of 5, a player of level 4 gets a
            // locked card and one of level 5 an open one.
            item->Mode = _userModel->Level < card->MinLevelForEntry ? MenuItemMode::Locked : MenuItemMode::Enter;
            item->MinLevelForEntry = card->MinLevelForEntry;
            if (item->Type == MenuItemType::ClassicRooms || item->Type == MenuItemType::SpecialRooms)
                item->IsSecondActive = _roomsService->HasAnyRoomForJoin(item->Type);
            // The item is never null here, so comparing it with a mode pointer that was reset and
            // not set again is simply false. Only the item just made for a mode matches its
            // pointer.
            if (item == _vedozoMenuItem) {
                _vedozoMenuItem->IsUserJoined = _vedozo->HasUserJoinedVedozoRace();
                _vedozoMenuItem->IsActive = _vedozo->IsVedozoActive();
                Logger::Info("[MainController]:SetMenuItems: throne menu item, IsActive = {0} , Mode = {1}",
                             item->IsActive, EnumName(item->Mode));
            } else if (item == _vuredMenuItem) {
                Logger::Info("[MainController]:SetMenuItems: Vured menu item, IsActive = {0} , Mode = {1}",
                             item->IsActive, EnumName(item->Mode));
            } else if (item == _watchAndPlayMenuItem) {
                // With none of the day's entries left, the card shows so and its button rests.
                if (const auto watch = std::dynamic_pointer_cast<const WatchAndPlayRoomCard>(card)) {
                    _watchAndPlayMenuItem->Remaining = watch->Remaining;
                    // With 3 entries left the card is active; with 0 it stays in the menu but
                    // inactive. A card of another class leaves both fields at their defaults.
                    _watchAndPlayMenuItem->IsActive = watch->Remaining > 0;
                }
                Logger::Info("[MainController]:SetMenuItems: Watch and Play menu item, IsActive = {0} , Mode = {1}",
                             item->IsActive, EnumName(item->Mode));
                // Belongs to building the menu, so it is sent again when changed cards cause a
                // rebuild.
                Track({.Counter = "watch_and_play", .Kingdom = "view"});
            } else if (item == _continuousPlayMenuItem) {
                Logger::Info("[MainController]:SetMenuItems: Continuous Play menu item, IsActive = {0} , Mode = {1}",
                             item->IsActive, EnumName(item->Mode));
                Track({.Counter = "continuous_play", .Kingdom = "view"});
            }
            // Comes after the fields above, since the texts are made from the minimum level and
            // the remaining entries.
            WriteTexts(*item);
            _menuItems.push_back(std::move(item));
        }
    }
    // Hands over the complete list, which sets which cards there are; later changes to a single
    // card go through UpdateMenuItem.
    if (const auto view = ViewAs<IMainView>())
        view->SetMenuItems(_menuItems);
}

// Writes the texts that depend on the language and on values stored in the item. Kept apart from
// the building so that a language change can renew them on the existing items.
void MainController::WriteTexts(MenuItem& item)
{
    item.LockMessage = Util::LocalizedFormat("open_at_x_level", item.MinLevelForEntry);
    // Of the cards, this one has its middle text written here; the cards that count players get
    // theirs from RefreshCounts.
    if (const auto* watch = dynamic_cast<const WatchAndPlayMenuItem*>(&item))
        item.MiddleContent = Util::LocalizedFormat("main_watch_and_play_remaining", watch->Remaining);
}

// Writes the player counts into the cards that have one and redraws just those. Other cards, such
// as promotions, are passed over, so a caller that changed their texts must redraw them itself.
void MainController::RefreshCounts()
{
    const auto view = ViewAs<IMainView>();
    if (!view)
        return;
    view->SetCcu(_roomsService->TotalCcu());
    for (const auto& item : _menuItems) {
        if (item->Type != MenuItemType::ClassicRooms && item->Type != MenuItemType::SpecialRooms &&
            item->Type != MenuItemType::Vured && item->Type != MenuItemType::Vedozo)
            continue;
        item->MiddleContent = Util::NumberToString(_roomsService->GetActiveUserCount(item->Type));
        // The second flag differs by card: the race card notes whether the player has joined, the
        // classic and special cards whether there is a room to join, and the Vured card has
        // neither.
        if (item == _vedozoMenuItem)
            _vedozoMenuItem->IsUserJoined = _vedozo->HasUserJoinedVedozoRace();
        else if (item->Type != MenuItemType::Vured)
            item->IsSecondActive = _roomsService->HasAnyRoomForJoin(item->Type);
        view->UpdateMenuItem(item);
    }
}

// Runs at each tick of the mode's clock and once at load for an active or upcoming period. It
// reads the state anew each time, so the card turns active with the first tick after the change.
void MainController::OnVuredTick(const std::string& timeLeft)
{
    const auto view = ViewAs<IMainView>();
    if (!view || !_vuredMenuItem || !_vuredSchedule)
        return;
    _vuredMenuItem->IsActive = _vuredSchedule->State() == VuredState::Active;
    // The player count is written only while the mode runs; before that just the time text
    // changes.
    if (_vuredMenuItem->IsActive)
        _vuredMenuItem->MiddleContent = Util::NumberToString(_roomsService->GetActiveUserCount(MenuItemType::Vured));
    _vuredMenuItem->Duration = timeLeft;
    view->UpdateMenuItem(_vuredMenuItem);
}

// Handles the moments when a period begins or ends. The beginning changes only the stored mode,
// while the end is also drawn here.
void MainController::OnVuredStateChanged(VuredState state)
{
    if (!_vuredMenuItem)
        return;
    switch (state) {
    case VuredState::Active: {
        Logger::Info("[MainController]:: OnVuredTickEnd, Vured become active");
        // The card opens for a player of the mode's level; the next tick draws it.
        std::shared_ptr<const RoomCardBase> vuredCard;
        if (const auto& cards = _roomsService->GetRoomCards())
            for (const auto& card : *cards)
                if (card && card->CardId == RoomCardId::Vured)
                    vuredCard = card;
        // Only ever opens the card: a player below the level keeps the mode that BuildMenuItems
        // gave it. With a minimum of 10, level 10 opens it and level 9 changes nothing.
        if (vuredCard && _userModel->Level >= vuredCard->MinLevelForEntry)
            _vuredMenuItem->Mode = MenuItemMode::Enter;
        return;
    }
    case VuredState::Passive: {
        Logger::Info("[MainController]:: OnVuredTickEnd, Vured become passive");
        _vuredMenuItem->IsActive = false;
        // No time is left to show, so a fixed text takes the place of the countdown until a tick
        // writes one again.
        _vuredMenuItem->Duration = Util::Localized("vured_soon");
        if (const auto view = ViewAs<IMainView>())
            view->UpdateMenuItem(_vuredMenuItem);
        return;
    }
    // Nothing to do: the countdown to the start is drawn by the ticks.
    case VuredState::Upcoming: return;
    }
}

// Replays the current state through the event handlers, so that the first drawing and the later
// ones share one path. Active and upcoming periods have a time to show and go through the tick;
// the passive one goes through the state change.
void MainController::DrawVuredSchedule()
{
    if (!_vuredSchedule)
        return;
    const VuredState state = _vuredSchedule->State();
    if (state == VuredState::Active || state == VuredState::Upcoming)
        OnVuredTick(_vuredSchedule->TimeLeft());
    else
        OnVuredStateChanged(state);
}

namespace {

// In seconds. Shared by the countdown's text and by the test that skips needless redraws, which
// must agree on where whole days begin.
constexpr std::int64_t Day = 86'400;

} // namespace

// Turns seconds into the text of the countdown. 200000 gives 2 and the word for days, the rest
// being cut off; 3725 gives 01:02:05; 125 gives 02:05, without an hours part.
std::string MainController::VedozoTimeText(std::int64_t remaining)
{
    constexpr std::int64_t Hour = 3'600;
    // Days and the clock never show together.
    if (remaining >= Day)
        return Format("{0} {1} ", remaining / Day, Util::Localized("vedozo_main_card_timer_day_text"));
    std::string text;
    // At most 23 hours reach this line, since a full day has already returned above.
    if (remaining >= Hour)
        text = Format("{0:00}:", remaining / Hour);
    // The remainder by the hour is taken first and then divided by 60: for 3725 that is 125 and so
    // 2 minutes, with 5 seconds from the remainder by 60.
    return text + Format("{0:00}:{1:00}", remaining % Hour / 60, remaining % 60);
}

void MainController::OnVedozoTick(std::int64_t remaining)
{
    const auto view = ViewAs<IMainView>();
    if (!view || !_vedozoMenuItem || !_vedozo)
        return;
    if (remaining < 1) {
        _vedozoMenuItem->MiddleContent.clear();
        return;
    }
    // From this limit up no countdown is written; the card is just redrawn without its middle
    // text.
    if (remaining >= VedozoTimerLimit.WholeSeconds()) {
        _vedozoMenuItem->MiddleContent.clear();
        view->UpdateMenuItem(_vedozoMenuItem);
        return;
    }
    const bool active = _vedozo->IsVedozoActive();
    // Names what the card would show. From a day up the seconds are rounded down to whole days, so
    // 200000 and 199999 both become 172800 and the second tick draws nothing. Below a day each
    // second differs. The active flag is part of it because it selects the label.
    const std::pair shown{remaining >= Day ? remaining / Day * Day : remaining, active};
    // Stores the new value and compares the old one in a single step. An empty old value, as after
    // a language change, never matches, so the card is then drawn.
    if (std::exchange(_vedozoShown, shown) == shown)
        return;
    const char* label = active ? "maincard_timer_to_end_text" : "maincard_timer_to_start_text";
    _vedozoMenuItem->Duration = Format("{0}: {1}", Util::Localized(label), VedozoTimeText(remaining));
    view->UpdateMenuItem(_vedozoMenuItem);
}

// Copies only the two flags from the service; the countdown text belongs to OnVedozoTick.
void MainController::DrawVedozoState()
{
    const auto view = ViewAs<IMainView>();
    if (!view || !_vedozoMenuItem || !_vedozo)
        return;
    _vedozoMenuItem->IsActive = _vedozo->IsVedozoActive();
    _vedozoMenuItem->IsUserJoined = _vedozo->HasUserJoinedVedozoRace();
    view->UpdateMenuItem(_vedozoMenuItem);
}

void MainController::OnVedozoSummaryChanged(bool /*isActive*/, std::int64_t remaining)
{
    // The flag that comes with the event is not used, since the state is read from the service
    // here. The tick follows at once so that the label changes from start to end together with the
    // state.
    DrawVedozoState();
    OnVedozoTick(remaining);
}

void MainController::OnVedozoSelected()
{
    // Set before the request goes out, so that the join is already marked as coming from the lobby
    // when the answer arrives.
    if (_vedozo)
        _vedozo->SetVedozoJoinFamily("lobby");
    // The tournament's lobby opens when the service reports it active.
    _requestService->SendVedozoEnter();
}

// Renews the texts on the existing items instead of rebuilding the menu, which keeps their state
// and sends no view events again.
void MainController::OnLanguageChanged()
{
    _offerButtons->OnLanguageUpdated();
    // This text is stored in the item and no tick renews it in the passive state. In the other
    // states the next tick writes the time anyway.
    if (_vuredMenuItem && _vuredSchedule && _vuredSchedule->State() == VuredState::Passive)
        _vuredMenuItem->Duration = Util::Localized("vured_soon");
    for (const auto& item : _menuItems)
        WriteTexts(*item);
    // The race's countdown is written anew in the new language at its next tick.
    _vedozoShown.reset();
    // Also puts the lock messages written above on the screen for the cards that count players.
    RefreshCounts();
    // The cards that count no players are not redrawn with the counts.
    if (const auto view = ViewAs<IMainView>())
        for (const auto& item : {MenuItemPtr(_watchAndPlayMenuItem), MenuItemPtr(_continuousPlayMenuItem)})
            if (item)
                view->UpdateMenuItem(item);
}

void MainController::OnContinuousPlaySelected()
{
    // Names the way into the game before the request is sent: if joining then fails, TrackWarning
    // reports this value as the phylum.
    _activeGameModel->SourceValue = "continuous_play";
    _requestService->SendContinuousPlayEnter();
    Track({.Counter = "continuous_play", .Kingdom = "click"});
}

// Writes to the log only, telling apart a player who idles on this screen from one who idles with
// another window in front.
void MainController::OnIdle()
{
    if (_localTracking && _localTracking->GetActivePath(1) == TrackingName())
        Logger::Info("[MainController] OnIdle");
    else
        Logger::Info("[MainController] OnIdle but other window is open on top!");
}

void MainController::OnVuredSelected()
{
    // The Vured lobby opens on the answer, which brings the period's tables.
    _requestService->SendVuredEnter();
}

// Takes one of two ways. With an advertisement ready, it is shown under the loading overlay and
// the outcome arrives in OnVideoStatusChanged. Without one, the overlay waits for a limited time
// and OnRewardedVideoTimeout ends the wait with a message. The click event and the source value
// are set only on the first way.
void MainController::OnWatchAndPlayPlaySelected()
{
    if (!_rewardedAds)
        return;
    const bool available = _rewardedAds->IsRewardedAdAvailable(_adFunnelId);
    _rewardedAds->SendRewardedAdClicked(available ? "WatchAndPlay:available" : "WatchAndPlay:not_available", "",
                                        _adFunnelId.value_or(""));
    Logger::Info("[WatchAndPlay]::OnRewardedButtonPressed IsRewardedAdAvailable: {0}", available);
    if (!available) {
        // Marks the wait as open. The timeout shows its message only while this is still set, and
        // a disconnect clears it.
        _rewardedVideoRequested = true;
        if (_loadingController)
            _loadingController->ShowWithTimeout(RewardedVideoTimeoutSeconds,
                                                Weak(this, [this] { OnRewardedVideoTimeout(); }));
        return;
    }
    // Each advertisement may grant one entry, also after an earlier one that led to no table.
    _hasRewarded = false;
    // Stays up until OnVideoStatusChanged hides it on a reward, a cancel or a failure.
    if (_loadingController)
        _loadingController->Show();
    _activeGameModel->SourceValue = "watch_and_play";
    Track({.Counter = "watch_and_play", .Kingdom = "click"});
    _rewardedAds->ShowRewardedAd(RewardedVideoType::WatchAndPlay);
}

void MainController::OnRewardedVideoTimeout()
{
    // Reads and clears the mark in one step, so one request leads to one message at most.
    if (!std::exchange(_rewardedVideoRequested, false))
        return;
    Logger::Info("[WatchAndPlay] Rewarded Video Timeout");
    BasicPopupButton check{.Type = PopupButtonType::Check, .IsDisposableOnAction = true};
    _basicPopupManager->CreateBasicPopup(BasicPopupModel::Builder()
                                             .SetMessage(Util::Localized("video_not_ready_message"))
                                             .SetRightButton(std::move(check))
                                             .WithOnTop()
                                             .Build(),
                                         false);
}

void MainController::OnVideoStatusChanged(RewardedVideoType place, RewardedVideoResult result)
{
    // The same event serves the advertisements of other places, which are none of this screen's
    // business.
    if (place != RewardedVideoType::WatchAndPlay)
        return;
    switch (result) {
    case RewardedVideoResult::Rewarded:
        // A repeated reward for the same advertisement stops here; otherwise the server would be
        // asked for a second entry. The flag is lowered again when the next advertisement is
        // started.
        if (std::exchange(_hasRewarded, true))
            return;
        Logger::Info("[WatchAndPlay]::OnVideoStatusChange Rewarded");
        _requestService->SendWatchAndPlayEnter();
        break;
    case RewardedVideoResult::Cancelled:
    case RewardedVideoResult::Failed:
        // Skipped or not shown: the screen is the player's again, and nothing is asked of the server.
        break;
    // Other results are steps on the way and leave the overlay up.
    default: return;
    }
    if (_loadingController)
        _loadingController->Hide();
}

void MainController::OnRoomsUpdated()
{
    RefreshCounts();
}

void MainController::OnRoomCardsChanged()
{
    BuildMenuItems();
    // Freshly built items carry no player counts yet, so the counts must follow the rebuild.
    RefreshCounts();
}

void MainController::OnGameInitCompleted()
{
    if (const auto transitions = _transitionManager.Lock())
        transitions->Switch(ContextInitializerType::Game, true);
}

// Adds the player's genus to the event, which is why the event is taken by value. Callers leave
// that field empty. Without a tracking service the event is dropped.
void MainController::Track(AnalyticsEvent event) const
{
    if (!_trackService)
        return;
    event.Genus = _userModel->Genus();
    _trackService->Track(std::move(event));
}

// Opens the legal screen for players in the policy experiment. A stored value other than 0 under
// the key means it has been shown, and then the experiment is not even looked up. This method only
// reads the key.
void MainController::ShowPrivacyPolicyUpdate()
{
    // The key is one value per device, read and written exactly as it stands, braces and all.
    if (!_prefs || !_tosPp || _prefs->GetLong(LegalController::KestalPpShownKey, 0) != 0)
        return;
    const auto experiment = _experiments ? _experiments->GetExperiment<KestalPrivacyPolicyUpdateExperiment>() : nullptr;
    if (!experiment)
        return;
    // The model gets the variant first; the flag that decides about showing is then read from the
    // model, not from the experiment.
    _tosPp->SetExperiment(experiment->Variant(), experiment->IsActive);
    _tosPp->WillKestalPpShow = _tosPp->IsKestalPpExperimentActive;
    if (!_tosPp->WillKestalPpShow)
        return;
    if (const auto context = Context.Lock())
        context->Open<LegalController>();
}

void MainController::OnDailyBonusDataReceived(const DailyBonusData& data)
{
    // Marked even without focus, so that Focus can open the bonus later; opening it over another
    // screen is avoided this way.
    _isDailyBonusWaiting = true;
    if (_isFocused)
        CheckDailyBonus(data);
}

// Opens the daily bonus once for each delivery of data. Data that is not ready to claim leaves the
// mark set, so a later check can still succeed.
void MainController::CheckDailyBonus(const DailyBonusData& data)
{
    if (data.Status != DailyBonusStatus::ReadyToClaim || !_isDailyBonusWaiting)
        return;
    // Cleared before the campaign opens, so that coming back into focus afterwards does not open
    // the same bonus again.
    _isDailyBonusWaiting = false;
    if (_campaigns)
        _campaigns->PlayerRequestsCampaignOpen(CampaignId::DailyBonusCampaign, true);
}

// Tells the player of a prize won in the race and claims it. Without user data or a matching prize
// the defaults, chips and 0, go into the message.
void MainController::OnFinalPrizeWaitingForClaim()
{
    // The tournament's own lobby shows the prize when it is open.
    if (!_vedozo || _vedozo->IsVedozoLobbyActive())
        return;
    Currency currency = Currency::Chip;
    std::int64_t amount = 0;
    const auto user = _vedozo->GetVedozoUserData();
    if (user && user->FinalPrize) {
        // Chips or tickets; other prizes, such as the crown, are not said here.
        const auto prize = std::ranges::find_if(
            *user->FinalPrize, [](const VedozoMoney& money) { return money.Type == "C" || money.Type == "T"; });
        // The first match wins: a list of some other prize, then T with 5, then C with 1000 gives
        // 5 tickets, and the chips are not mentioned.
        if (prize != user->FinalPrize->end()) {
            currency = prize->Type == "T" ? Currency::Ticket : Currency::Chip;
            amount = prize->Amount;
        }
    }
    BasicPopupButton check{.Type = PopupButtonType::Check,
                           .ButtonAction =
                               Weak(this,
                                    [this, currency, amount] {
                                        // Currency and amount are captured as copies, because the
                                        // button is pressed long after this method has returned.
                                        // The animation is started without waiting for its end.
                                        if (_currencyAnimation)
                                            _currencyAnimation->PlayCurrencyAnimation(currency, amount).Forget();
                                    }),
                           .IsDisposableOnAction = true};
    _basicPopupManager->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(Util::LocalizedFormat("vedozo_final_prize_info_pop_up_text", Util::NumberToString(amount)))
            .SetRightButton(std::move(check))
            .WithOnTop()
            .Build(),
        false);
    // Claimed at once: the popup's button only shows the prize arriving.
    _requestService->SendVedozoFinalPrize();
}

void MainController::OnRateUsFeedbackRequested()
{
    // Bypasses the class's own Track, because this event carries the player's genus as its family.
    if (_trackService)
        _trackService->Track({.Counter = "click",
                              .Kingdom = _localTracking ? _localTracking->GetParentPath().value_or("") : "",
                              .Phylum = "feedback",
                              .Class = "click",
                              .Family = _userModel->Genus()});
    // The origin is set before the feedback screen opens, so it is in place when that screen
    // starts.
    if (_feedback)
        _feedback->Origin = "review";
    if (const auto context = Context.Lock())
        context->Open<IFeedbackController>();
}

// Reports a failure message shown to the player. The phylum is the source value left by the last
// attempt to enter a game, so a warning can be matched with the button that led to it.
void MainController::TrackWarning(const std::string& className, const std::string& family) const
{
    Track({.Counter = "warning",
           .Kingdom = "lobby",
           .Phylum = _activeGameModel->SourceValue,
           .Class = className,
           .Family = family});
}

void MainController::OnPlayNowButtonPressed()
{
    Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "play_now"});
    _activeGameModel->SourceValue = "play_now_lobby";
    _requestService->SendQuickPlay();
}

void MainController::OnRegularRoomsSelected()
{
    Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "classic_choose_table"});
    SelectRooms(MenuItemType::ClassicRooms, false);
}

void MainController::OnSpecialRoomSelected()
{
    Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "classic_choose_table"});
    SelectRooms(MenuItemType::SpecialRooms, false);
}

void MainController::OnRegularRoomCreateTableSelected()
{
    Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "classic_create_table"});
    SelectRooms(MenuItemType::ClassicRooms, true);
}

void MainController::OnSpecialRoomCreateTableSelected()
{
    SelectRooms(MenuItemType::SpecialRooms, true);
}

// Common end of the four room buttons. The side panels are closed first, so that none stays beside
// the new screen, and the kind of room is stored before the screen that deals with it opens.
void MainController::SelectRooms(MenuItemType type, bool createTable)
{
    const auto context = Context.Lock();
    if (context) {
        ClosePanel(*context, typeid(ITop25Controller));
        ClosePanel(*context, typeid(IFriendsController));
    }
    _roomsService->SetSelectedItemType(type);
    if (!context)
        return;
    // The room kind as source makes the creation popup offer the rooms of that kind; from a room's
    // table list it would be None, meaning the current room.
    if (createTable)
        context->Open<ICreateTableController>(CreateTableControllerData{.Source = type});
    else
        context->Open<ISelectRoomController>(SelectRoomControllerData{.IsFromRoomCard = true, .CardType = type});
}

// Shows a message with a single close button: on the left with a background, or on the right
// without one. An empty onClose leaves the button without an action of its own, and the press just
// closes the popup.
void MainController::ShowPopup(const std::string& message, bool closeOnLeft, std::function<void()> onClose)
{
    BasicPopupButton close{.Type = PopupButtonType::Close, .IsDisposableOnAction = true};
    if (onClose)
        close.ButtonAction = std::move(onClose);
    auto builder = BasicPopupModel::Builder().SetMessage(message).WithOnTop();
    if (closeOnLeft)
        builder.SetLeftButton(std::move(close)).WithBackground();
    else
        builder.SetRightButton(std::move(close));
    _basicPopupManager->CreateBasicPopup(builder.Build(), false);
}

// Explains a shortage and offers the way to the store. The reason travels along to the store,
// where it tells why the player came; the section selects both the message and the part of the
// store.
void MainController::ShowNotEnoughPopup(const std::string& reason, EStoreSection section)
{
    const std::string message =
        Util::Localized(section == EStoreSection::Tickets ? "insufficient_ticket_error" : "chip_ticket_exchange_error");
    _basicPopupManager->CreateBasicPopup(
        StoreEntry::ShortfallPopup(message, Weak(this,
                                                 [this, reason, section] {
                                                     // The context is looked up when the button is
                                                     // pressed, not when the popup is made, since it may
                                                     // be gone by then.
                                                     const auto context = Context.Lock();
                                                     if (context && _storeData)
                                                         StoreEntry::OpenForShortfall(*context, *_storeData, reason,
                                                                                      section);
                                                 })),
        false);
}

// Brings the wheel button in line with the wheel data, in both directions: shown when a free or
// super wheel is available and its type is known, otherwise closed and hidden. Calling it again is
// how the button is refreshed.
void MainController::SetFortuneWheelButton()
{
    const auto view = ViewAs<IMainView>();
    const auto context = Context.Lock();
    if (!view || !context)
        return;
    const std::optional<WheelType> type = _wheels ? _wheels->FortuneWheelButtonType() : std::nullopt;
    if (_wheels && _wheels->HasFreeOrSuperWheelAvailable() && type) {
        // The place in the view is switched on before the button's controller opens into it; on
        // the way out the controller closes first.
        view->SetFortuneWheelButtonActive(true, false);
        context->Open<IFortuneWheelButtonController>(FortuneWheelButtonControllerData{.WheelType = *type});
        return;
    }
    context->Close<IFortuneWheelButtonController>();
    view->SetFortuneWheelButtonActive(false, false);
}

// A shortage leads to the tickets section of the store, while a missing wheel gets a plain notice.
// Other errors show nothing here.
void MainController::OnFortuneWheelError(FortuneWheelError error)
{
    switch (error) {
    case FortuneWheelError::NotEnoughDiamonds: ShowNotEnoughPopup("super_wheel", EStoreSection::Tickets); return;
    case FortuneWheelError::NoAvailableWheel: {
        BasicPopupButton check{.Type = PopupButtonType::Check, .IsDisposableOnAction = true};
        _basicPopupManager->CreateBasicPopup(BasicPopupModel::Builder()
                                                 .SetMessage(Util::Localized("fortune_wheel_not_available"))
                                                 .SetRightButton(std::move(check))
                                                 .WithOnTop()
                                                 .Build(),
                                             false);
        return;
    }
    }
}

// Sorts the server's refusals into a few messages. Several errors share a message, so the exact
// one is kept for analytics in the family: the enumerator's name, an underscore and its number.
void MainController::OnJoinError(JoinTableError error, const std::string& gameType)
{
    const std::string family = EnumName(error) + "_" + std::to_string(static_cast<std::int32_t>(error));
    switch (error) {
    case JoinTableError::Closed:
    case JoinTableError::NullRoom:
    case JoinTableError::TableClosed:
        // The rooms service is told only when the player presses the button, so the list does not
        // change under the open message.
        ShowPopup(Util::Localized("join_table_error"), true,
                  Weak(this, [this] { _roomsService->HandleTableClosed(); }));
        TrackWarning("table_closed", family);
        return;
    case JoinTableError::NotEnoughChips:
        // The game type becomes part of the reason, so the store can tell the kinds of table
        // apart.
        ShowNotEnoughPopup("join_table_" + gameType, EStoreSection::Chips);
        TrackWarning("not_enough", family);
        return;
    case JoinTableError::InvitedTableClosed:
        ShowPopup(Util::Localized("invited_to_table_error"), false);
        TrackWarning("invitation", family);
        return;
    case JoinTableError::TableRestrictionSameIp:
    case JoinTableError::TableRestrictionSameDevice:
    case JoinTableError::TableRestrictionFriend:
    case JoinTableError::TableRestrictionRecentUser:
        ShowPopup(Util::Localized("table_restriction_error_message"), false);
        TrackWarning("restriction", family);
        return;
    // An error without a group of its own gets the general message and sends no warning event.
    default: ShowPopup(Util::Localized("generic_error"), true); return;
    }
}

void MainController::OnCreateTableResult(CreateTableStatus status)
{
    // The creation popup shows its own messages.
    if (const auto context = Context.Lock(); !context || context->IsOpen<CreateTableController>())
        return;
    const std::string family = EnumName(status) + "_" + std::to_string(static_cast<std::int32_t>(status));
    switch (status) {
    // A created table needs no message; the move into the game comes with OnGameInitCompleted.
    case CreateTableStatus::Success: return;
    // Not having joined a room is treated like a shortage of chips and leads to the store as well.
    case CreateTableStatus::ChipBellowGameCost:
    case CreateTableStatus::HasNotJoinedRoom:
        ShowNotEnoughPopup("create_table_lobby", EStoreSection::Chips);
        TrackWarning("not_enough", family);
        return;
    case CreateTableStatus::GamesCostBelowMinBet:
    case CreateTableStatus::GameCostAboveMaxBet:
    case CreateTableStatus::TryingCreateRiskyGame:
    case CreateTableStatus::GenericError:
    case CreateTableStatus::RequestDoesNotContainsGameCost:
        ShowPopup(Util::Localized("generic_error"), true);
        TrackWarning("generic_error", family);
        return;
    }
}

void MainController::OnCrossPromoButtonPressed(RoomCardId cardId)
{
    if (!_crossPromoHelper->IsCrossPromoAvailable())
        return;
    // The helper is refilled at each rebuild of the menu, so a tap on a card that has gone since
    // then finds nothing and is ignored.
    const auto card = _crossPromoHelper->TryGetCrossPromo(cardId);
    if (!card)
        return;
    _crossPromoHelper->OnCrossPromoClicked(cardId);
    _crossPromoHelper->OpenStorePage(card->Url);
}

void MainController::OnHowToPlayButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Open<HowToPlayController>();
    Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "how_to_play"});
}

void MainController::OnLeaderboardButtonPressed()
{
    const auto context = Context.Lock();
    if (!context)
        return;
    // Only one side panel is up at a time: the other is closed before this one is toggled.
    ClosePanel(*context, typeid(IFriendsController));
    // Toggling returns true only when the panel was opened, so the tap that closes it is not
    // counted.
    if (TogglePanel(*context, typeid(ITop25Controller)))
        Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "leaderboard"});
}

void MainController::OnFriendsButtonPressed()
{
    const auto context = Context.Lock();
    if (!context)
        return;
    // The same exchange the other way round: the leaderboard gives way to the friends.
    ClosePanel(*context, typeid(ITop25Controller));
    if (TogglePanel(*context, typeid(IFriendsController)))
        Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "friend_list"});
}

void MainController::OnSettingsButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Open<ISettingsController>(SettingsControllerData{.IsLogoutButtonEnabled = true});
    Track({.Counter = "click", .Kingdom = "lobby", .Phylum = "settings"});
}

void MainController::OnViewShown()
{
    BaseController::OnViewShown();
    // Waits until the view is shown, so the notice appears over a finished screen and not during
    // the transition.
    ShowKickNotice();
    if (_fpsTrackService)
        _fpsTrackService->SetGamePhase(Corvane::Metrics::Analytics::GamePhase::InMainMenu);
}

// Explains once why the player was removed from a table. The reason is read from the game model,
// which keeps it from the table to this screen.
void MainController::ShowKickNotice()
{
    // In a room the table list explains the kick; in the timed mode its lobby does.
    if ((_currentRoomModel && _currentRoomModel->IsInLobby()) || (_vuredModel && _vuredModel->IsActive))
        return;
    const KickReason reason = _activeGameModel->KickReason;
    // A shortage of chips returns before anything is cleared, so that reason stays in the model.
    if (reason == KickReason::None || reason == KickReason::NotEnoughChip)
        return;
    // The text is picked by the reason's number: a reason of value 4 would use the key kicked_4,
    // with the last winner's name filled in. It must be built before the name is cleared below.
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::LocalizedFormat("kicked_" + std::to_string(static_cast<int>(reason)),
                                                       _activeGameModel->LastWinnerName))
                     .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
    // Cleared after the popup is made; otherwise the same notice would return each time the screen
    // is shown.
    _activeGameModel->KickReason = KickReason::None;
    _activeGameModel->LastWinnerName.clear();
    _activeGameModel->Reset();
}

// Called both at load and when a notice arrives, so maintenance announced before this screen came
// up is shown too. Both ways use the same popup id, which marks them as one notice.
void MainController::ShowMaintenanceNotice()
{
    if (!_maintenanceModel || !_maintenanceModel->MaintenanceOnServer())
        return;
    // The player is to read the notice and not to wait behind the overlay for an answer.
    if (_loadingController)
        _loadingController->Hide();
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(_maintenanceModel->Message())
                     .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .WithUniqueId("maintenance")
                     .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

// There is no screen to go back to, so the back button asks whether to leave the game. The right
// button closes the question and the left one quits.
void MainController::OnAndroidBack()
{
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("game_exit"))
                     .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Check,
                                                     .ButtonAction = Weak(this,
                                                                          [this] {
                                                                              if (_applicationEventHandler)
                                                                                  _applicationEventHandler->Quit();
                                                                          }),
                                                     .IsDisposableOnAction = true})
                     .WithBackground()
                     .WithUniqueId("exit")
                     .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

} // namespace Quadrel::Core
