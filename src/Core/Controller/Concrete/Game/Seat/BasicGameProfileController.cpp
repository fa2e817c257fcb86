/*
 * Drives one seat's view from the table model. Once the view is created it is prepared for the
 * table's present state, and loading then connects the handlers, which drop events meant for
 * another seat or user. The shared fields _isAvailable, _deactivated and _userId decide whether
 * the seat shows its player, an offer to sit or invite, or nothing. The gift picture arrives
 * separately through a coroutine, whose result counts only while its lookup number is the newest.
 */
#include "Core/Controller/Concrete/Game/Seat/BasicGameProfileController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/Controller/Concrete/Gift/IGiftAnimationController.h"
#include "Core/Controller/Concrete/Profile/ProfileOpener.h"
#include "Core/Controller/Concrete/TableInvitation/InviteToTableController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Profile/Gift.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Theme/IThemeService.h"
#include "Core/Service/Vibration/IVibrationService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

namespace {

constexpr int ChipsCurrency = 0;
constexpr int TicketsCurrency = 1;
constexpr int AvatarSize = 128;

// Both 0 and -1 mean that there is no permanent gift, so an id of 7 counts as one. LastGiftId is
// tested with > 0 instead.
bool IsNoGift(int giftId)
{
    return giftId == 0 || giftId == -1;
}

} // namespace

// The active game model, the user model and the profile opener are used later without a null test,
// so they must be present. The other services are optional: each use tests them first and skips
// its feature.
BasicGameProfileController::BasicGameProfileController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                       Handle<IContext> context, Core::ViewName viewName,
                                                       int playerBackendPosition) :
    BaseController(serviceLocator, std::move(context)), _viewName(viewName),
    _playerBackendPosition(playerBackendPosition), _settingsModel(serviceLocator->Get<SettingsModel>()),
    _levelService(serviceLocator->Get<ILevelService>()), _activeGameModel(serviceLocator->Get<ActiveGameModel>()),
    _turns(serviceLocator->Get<TableTurns>()), _chatMessages(serviceLocator->Get<GameChatMessages>()),
    _userModel(serviceLocator->Get<UserModel>()), _facebookService(serviceLocator->Get<IFacebookService>()),
    _audioController(serviceLocator->Get<IAudioController>()),
    _giftSpriteProvider(serviceLocator->Get<IGiftSpriteProvider>()),
    _giftAnimations(serviceLocator->Get<IGiftAnimationController>()),
    _giftInfoProvider(serviceLocator->Get<IGiftInfoProvider>()), _themeService(serviceLocator->Get<IThemeService>()),
    _vibrationService(serviceLocator->Get<IVibrationService>()),
    _requestService(serviceLocator->Get<IRequestService>()),
    _applicationEvents(serviceLocator->Get<IApplicationEventHandler>()),
    _profileOpener(New<ProfileOpener>(*serviceLocator, Context))
{
    ViewName = viewName;
}

Task<std::optional<ViewData>> BasicGameProfileController::LoadView()
{
    // Until this callback has stored the handle, and again after the unload resets it,
    // ProfileView() yields null and the handlers leave the view alone.
    return LoadWorldView<IBasicGameProfileView>(ViewGenerator, _viewName,
                                                Weak(this, [this](const ObjectViewData& data) {
                                                    _profileView = As<IBasicGameProfileView>(data.ObjectView.Lock());
                                                    OnGameProfileViewCreated();
                                                }));
}

void BasicGameProfileController::OnGameProfileViewCreated()
{
    const auto view = ProfileView();
    if (!view)
        return;
    view->SetListener(Handle<IBasicGameProfileListener>(this));
    view->SetGiftState(_activeGameModel->IsGiftActive());
    // The mode is copied before the fill below, because PrepareViewState picks the look of an
    // empty seat from this copy.
    _currentGameType = _activeGameModel->GameType;
    PrepareAndFillUiStuff();
}

void BasicGameProfileController::OnViewLoaded()
{
    // A WhileLoaded that is not empty means the handlers are already connected; going on would
    // connect them twice and run each event twice.
    if (!ProfileView() || !WhileLoaded.Empty())
        return;
    if (_giftAnimations) {
        const auto view = ProfileView();
        _giftAnimations->SetGiftPlacement(Handle<IBasicGameProfileView>(view));
        _giftAnimations->AddGiftPlacement(view->GetGiftPlacement());
    }
    _activeGameModel->GameState.Subscribe(WhileLoaded, this, &BasicGameProfileController::OnGameStateChanged, true);
    if (_settingsModel)
        WhileLoaded.Add(_settingsModel->OnLanguageChanged, this, &BasicGameProfileController::OnLanguageChanged);
    if (_chatMessages)
        WhileLoaded.Add(_chatMessages->OnMessageReceived, this, &BasicGameProfileController::ShowChatBubble);
    WhileLoaded.Add(_activeGameModel->OnGameInitCompleted, this,
                    [this](ActiveGameModel::GameMode) { OnGameInitCompleted(); });
    WhileLoaded.Add(_activeGameModel->OnGameEnd, this, &BasicGameProfileController::OnGameEnd);
    // Just one of the two sources is connected, since both together would start each turn twice.
    // The model's event knows no delay, so the fallback passes zero.
    if (_turns)
        WhileLoaded.Add(_turns->OnTurnStarted, this, &BasicGameProfileController::OnTurnStarted);
    else
        WhileLoaded.Add(_activeGameModel->OnTurnStarted, this,
                        [this](int seat, int timer) { OnTurnStarted(seat, timer, TimeSpan::Zero()); });
    WhileLoaded.Add(_activeGameModel->OnPlayerJoined, this, &BasicGameProfileController::OnPlayerJoined);
    WhileLoaded.Add(_activeGameModel->OnPlayerLeft, this, &BasicGameProfileController::OnPlayerLeft);
    WhileLoaded.Add(_activeGameModel->OnPlayerGoingDouble, this, &BasicGameProfileController::OnPlayerGoingDouble);
    WhileLoaded.Add(_activeGameModel->OnGiftSent, this, &BasicGameProfileController::OnGiftSent);
    if (_levelService)
        WhileLoaded.Add(_levelService->OnLevelUp(), this, &BasicGameProfileController::OnLevelUp);
    WhileLoaded.Add(_userModel->OnChipsUpdated, this, &BasicGameProfileController::OnChipChanged);
    if (_applicationEvents)
        WhileLoaded.Add(_applicationEvents->ApplicationFocus(), this, [this](bool focused) { _hasFocus = focused; });
    // A join that came before these handlers were connected raises no event here, so the local
    // player is handed in directly. OnPlayerJoined drops him at the seats he does not hold.
    if (_userModel->UserId)
        if (const auto me = _activeGameModel->GetPlayerFromUserId(*_userModel->UserId))
            OnPlayerJoined(me);
}

void BasicGameProfileController::OnViewUnloadStarted()
{
    // A lookup that ends later belongs to a view that is gone.
    ++_giftLookup;
    // A lookup overtaken by the new number returns without touching this flag. Left set, it would
    // make UpdateGiftImage refuse every lookup for the next view.
    _giftLookupPending = false;
    _profileView.Reset();
}

void BasicGameProfileController::PrepareAndFillUiStuff()
{
    const auto view = ProfileView();
    if (!view)
        return;
    // Players at other seats only cause the empty look to be prepared; the scan stops at this
    // seat's own player and marks the seat taken. His name, chips and picture are not filled here
    // but by SetTableBackendPosition or OnPlayerJoined.
    for (const auto& player : _activeGameModel->GetPlayers()) {
        if (!player)
            continue;
        if (player->Position != _playerBackendPosition) {
            PrepareViewState();
            continue;
        }
        _isAvailable = false;
        view->GoToDouble(player->IsGoingDouble);
        break;
    }
    // After a reconnect the turn is already partly used, so the timer gets the seconds left and
    // not the full StartTurn. An empty seat is hidden, because a game is running.
    if (_activeGameModel->IsReconnectAndGameActive()) {
        PrepareTimer(_activeGameModel->CurrentPlayingPosition(),
                     TimeSpan::FromSeconds(_activeGameModel->TimeLeftTurnForReconnect));
        if (_isAvailable)
            ShowSeat(false);
    }
}

void BasicGameProfileController::PrepareViewState()
{
    const auto view = ProfileView();
    if (!view || _deactivated)
        return;
    // The watcher test comes first, so a spectator is offered the seat in every mode. Only for a
    // seated user does the mode choose between the continuous and the invite look.
    if (_activeGameModel->AmISpectator())
        view->SwitchToSitView();
    else if (_currentGameType == ActiveGameModel::GameMode::ContinuousPlay ||
             _currentGameType == ActiveGameModel::GameMode::WatchPlay)
        view->SwitchToContinuousView();
    else
        view->SwitchToInviteView();
}

void BasicGameProfileController::PrepareTimer(int position, TimeSpan duration)
{
    const auto view = ProfileView();
    if (!view)
        return;
    // The same position reaches every seat's controller, so one call passes the timer on: with
    // position 2, seat 2 starts its timer and the other seats stop theirs.
    if (position == _playerBackendPosition) {
        view->SetTimerDuration(duration);
        view->StartTimer();
    } else {
        view->StopTimer();
    }
}

void BasicGameProfileController::ShowSeat(bool shown)
{
    const auto view = ProfileView();
    if (!view)
        return;
    // Deactivation outranks the request: ShowSeat(true) on a deactivated seat hides it. Callers
    // therefore need no test of their own.
    if (shown && !_deactivated)
        view->Show();
    else
        view->Hide();
}

bool BasicGameProfileController::WasRemoved() const
{
    // Once the model holds a kick reason, joins and seat changes are ignored and a freed seat
    // makes no offer.
    return _activeGameModel->KickReason != KickReason::None;
}

std::string BasicGameProfileController::GetAvatarUrl(std::int64_t userId) const
{
    // An id below 1, such as 0, has no picture to ask for and gives an empty address, as does a
    // missing service.
    if (userId < 1 || !_facebookService)
        return {};
    return _facebookService->GetProfilePictureUrl(std::to_string(userId), AvatarSize, AvatarSize);
}

void BasicGameProfileController::FillView(const TablePlayer& player)
{
    const auto view = ProfileView();
    if (!view)
        return;
    // The gift icon stays empty here because finding it takes an asynchronous lookup. Both callers
    // run UpdateGiftImage afterwards, which delivers the icon through SetGiftIcon.
    view->FillUserData({.UserId = player.UserId,
                        .UserName = player.UserName.value_or(std::string()),
                        .Chips = player.Chips,
                        .Level = std::to_string(player.Level),
                        .AvatarUrl = GetAvatarUrl(player.UserId),
                        .LeaderboardType = player.LeaderboardReward,
                        .HasVedozoCrown = player.HasVedozoCrown,
                        .IsGiftAvailable = _activeGameModel->IsGiftActive(),
                        .GiftIcon = std::nullopt});
}

void BasicGameProfileController::SetTableBackendPosition(int position)
{
    if (WasRemoved())
        return;
    // The seat number is stored before the view is tested, so event filtering follows the new seat
    // even while there is no view.
    _playerBackendPosition = position;
    const auto player = _activeGameModel->GetPlayerFromPosition(position);
    const auto view = ProfileView();
    if (player) {
        if (!view)
            return;
        _isAvailable = false;
        ShowSeat(true);
        FillView(*player);
        _userId = std::to_string(player->UserId);
        view->GoToDouble(player->IsGoingDouble);
        UpdateGiftImage(player);
        // The state event does not fire for a mere change of seat, so the present state is
        // replayed by hand to bring the timer and the double mark in line with the new position.
        OnGameStateChanged(_activeGameModel->GameState.Value());
        return;
    }
    _isAvailable = true;
    _userId.clear();
    if (!view)
        return;
    ShowSeat(true);
    view->Reset();
    // The seat stays visible only if no game is active and the mode is one of these three, for
    // which an empty look exists; in all other cases it is hidden again.
    const auto type = _currentGameType;
    if (!_activeGameModel->IsGameActive &&
        (type == ActiveGameModel::GameMode::Default || type == ActiveGameModel::GameMode::ContinuousPlay ||
         type == ActiveGameModel::GameMode::WatchPlay))
        PrepareViewState();
    else
        ShowSeat(false);
}

bool BasicGameProfileController::IsThisView(const std::string& userId) const
{
    // The model is asked, not _userId, so the answer holds even before the seat has been filled.
    // An unknown user gives false.
    const auto player = _activeGameModel->GetPlayerFromUserId(userId);
    return player && player->Position == _playerBackendPosition;
}

Platform::Vector3 BasicGameProfileController::GetPosition() const
{
    const auto view = ProfileView();
    return view ? view->GetPosition() : Platform::Vector3{};
}

void BasicGameProfileController::Deactivate()
{
    // _isAvailable alone would not keep the seat away, because a later leave sets it again.
    // _deactivated is never cleared, so ShowSeat hides the seat from then on.
    _deactivated = true;
    _isAvailable = false;
    ShowSeat(false);
}

void BasicGameProfileController::SetSpectatorPosition(bool isSpectator)
{
    if (const auto view = ProfileView())
        view->SetSpectator(isSpectator);
}

void BasicGameProfileController::GetOnTimeBonusAnimationEnded()
{
    // The arguments do not matter: the handler ignores both and only asks the server for the
    // current chips.
    OnPurchaseAnimationCompleted(ChipsCurrency, 0);
}

void BasicGameProfileController::OnPurchaseAnimationCompleted(int /*currency*/, std::int64_t /*amount*/)
{
    if (_requestService)
        _requestService->SendGetChips();
}

Task<bool> BasicGameProfileController::PlayCurrencyAnimation(int currency, std::int64_t amount)
{
    const auto view = ProfileView();
    // Without a view there is nothing to animate, and a finished task lets an awaiting caller go
    // on at once.
    if (!view)
        return Task<bool>::FromResult(true);
    if (currency == ChipsCurrency)
        return view->StartCoinPurchaseAnimation(_userModel->Chips(), amount);
    if (currency == TicketsCurrency)
        return view->StartTicketPurchaseAnimation(_userModel->Tickets(), amount);
    return Task<bool>::FromResult(true);
}

void BasicGameProfileController::OnGameStateChanged(const ActiveGameModel::State& state)
{
    const auto view = ProfileView();
    if (!view)
        return;
    switch (state) {
    case ActiveGameModel::State::Playing: {
        // A new deal clears the mark of the hand before, on every kind of table and for a watcher too; a player
        // who is going double in the hand under way keeps it.
        const auto player = _activeGameModel->GetPlayerFromPosition(_playerBackendPosition);
        view->GoToDouble(player && player->IsGoingDouble);
        // The state change carries no timer value, so the first turn is shown with the fixed 25
        // seconds. Later turns take theirs from the server in OnTurnStarted.
        PrepareTimer(_activeGameModel->CurrentPlayingPosition(), StartTurn);
        if (_isAvailable)
            ShowSeat(false);
        break;
    }
    case ActiveGameModel::State::Ending:
        // In modes other than Default the seat just disappears at the end, and the break skips the
        // chip, mark and timer updates below.
        if (_activeGameModel->GameType != ActiveGameModel::GameMode::Default) {
            ShowSeat(false);
            break;
        }
        // An empty seat was hidden during play and can make its offer again now, unless the local
        // player was kicked.
        if (_isAvailable && !WasRemoved()) {
            ShowSeat(true);
            PrepareViewState();
        }
        if (const auto player = _activeGameModel->GetPlayerFromPosition(_playerBackendPosition))
            view->OnUserChipUpdated(player->Chips);
        view->GoToDouble(false);
        view->StopTimer();
        break;
    case ActiveGameModel::State::Starting: break;
    }
}

// Runs in every seat's controller for every turn. A timer of 25000 becomes 25 seconds through
// TurnSeconds, and with a late of 2 seconds the seat counts down from 23. A timer of 25 gives the
// same result. If nobody sits at the position, the event is dropped and the timers stay as they
// are.
void BasicGameProfileController::OnTurnStarted(int nextUserPos, int timer, TimeSpan late)
{
    const auto player = _activeGameModel->GetPlayerFromPosition(nextUserPos);
    if (!player)
        return;
    // Both tests are needed: the first finds the local player's turn, the second lets only his own
    // seat's controller react, so the phone vibrates once and not once per seat. The sound is
    // added only while the application is out of focus.
    if (_userModel->UserId && std::to_string(player->UserId) == *_userModel->UserId && IsThisView(nextUserPos)) {
        if (_vibrationService)
            _vibrationService->Vibrate();
        if (!_hasFocus && _audioController)
            _audioController->PlaySfx(AudioClipType::MyTurn, 1);
    }
    // The warning may still be playing from the turn before and would otherwise run on into this
    // one.
    if (_audioController)
        _audioController->StopSfx(AudioClipType::FiveSec);
    // A start held back for the discard before it shows what is left of the server's turn.
    PrepareTimer(nextUserPos, TimeSpan::FromSeconds(TurnSeconds(timer)) - late);
}

void BasicGameProfileController::OnLastFiveSeconds()
{
    // The view reports this for whichever seat is counting down, but the warning is meant for the
    // local player only. An empty seat has an empty _userId and does not match him.
    if (!_userModel->UserId || _userId != *_userModel->UserId || !_audioController)
        return;
    _audioController->PlaySfx(AudioClipType::FiveSec, 1);
}

void BasicGameProfileController::OnGameEnd()
{
    if (const auto view = ProfileView())
        view->StopTimer();
}

// Also called directly for the local player, after loading and after the game is set up, so it can
// run more than once for the same person. That is harmless to the seat's fields, which are simply
// written again, and UpdateGiftImage starts no second lookup while one is pending.
void BasicGameProfileController::OnPlayerJoined(const TablePlayerPtr& player)
{
    if (!player || WasRemoved() || player->Position != _playerBackendPosition)
        return;
    _userId = std::to_string(player->UserId);
    _isAvailable = false;
    ShowSeat(true);
    FillView(*player);
    UpdateGiftImage(player);
}

void BasicGameProfileController::OnGameInitCompleted()
{
    // Someone who starts watching during a game should see no empty seats, and no change to
    // Playing may follow to hide them.
    if (_activeGameModel->IsGameActive && _activeGameModel->AmISpectator() && _isAvailable)
        ShowSeat(false);
    if (_userModel->UserId)
        if (const auto me = _activeGameModel->GetPlayerFromUserId(*_userModel->UserId))
            OnPlayerJoined(me);
}

void BasicGameProfileController::OnPlayerLeft(const TablePlayerPtr& player)
{
    if (!player || player->Position != _playerBackendPosition)
        return;
    // The chip, level and warning handlers compare this id with the local user's, so clearing it
    // stops them from writing to the emptied seat.
    _userId.clear();
    _isAvailable = true;
    const auto view = ProfileView();
    if (view)
        view->StopTimer();
    // Hidden is the default for a freed seat. It comes back with an offer only between games and
    // if the local player was not kicked.
    ShowSeat(false);
    if (!WasRemoved() && !_activeGameModel->IsGameActive && view) {
        ShowSeat(true);
        view->Reset();
        PrepareViewState();
    }
}

void BasicGameProfileController::OnPlayerGoingDouble(int position)
{
    // This event only sets the mark; the change to Playing or, in Default mode, to Ending takes it
    // away.
    if (position != _playerBackendPosition)
        return;
    if (const auto view = ProfileView())
        view->GoToDouble(true);
}

void BasicGameProfileController::OnGiftSent(const TablePlayerPtr& sender, const TablePlayerPtr& /*receiver*/)
{
    // The event changes the chips shown for the sender, so the receiver is not looked at.
    if (!sender || sender->Position != _playerBackendPosition)
        return;
    if (const auto view = ProfileView())
        view->OnUserChipUpdated(sender->Chips);
}

void BasicGameProfileController::OnChipChanged()
{
    // The user model holds the local user's balance, which must not be written to another player's
    // seat.
    if (!_userModel->UserId || _userId != *_userModel->UserId)
        return;
    if (const auto view = ProfileView())
        view->OnUserChipUpdated(_userModel->Chips());
}

void BasicGameProfileController::OnLanguageChanged()
{
    const auto player = _activeGameModel->GetPlayerFromPosition(_playerBackendPosition);
    const auto view = ProfileView();
    // The amount is unchanged; it is sent again so that the view can write it anew in the new
    // language.
    if (player && view)
        view->OnUserChipUpdated(player->Chips);
}

void BasicGameProfileController::OnLevelUp(std::int32_t /*previous*/, std::int32_t level, std::int64_t /*prize*/)
{
    // The event names no user, because it concerns the local one; other seats must ignore it.
    if (!_userModel->UserId || _userId != *_userModel->UserId)
        return;
    if (const auto view = ProfileView())
        view->OnLevelUp(level);
}

void BasicGameProfileController::ShowChatBubble(const ChatMessageModel& message)
{
    if (message.SenderPosition != _playerBackendPosition)
        return;
    if (message.IsSystemMessage)
        Logger::Info("ViewPos: {0}, Sender: {1}", message.SenderPosition, message.SenderPosition);
    if (const auto view = ProfileView())
        view->ShowChatBubble(message.Content, {},
                             _activeGameModel->GameState.Value() != ActiveGameModel::State::Playing);
}

void BasicGameProfileController::OnSitButtonPressed()
{
    // Nothing changes on the seat yet: it is filled when the model reports the player as joined.
    if (_requestService)
        _requestService->SendSit(_playerBackendPosition);
}

void BasicGameProfileController::OnInviteButtonPressed()
{
    Logger::Info("[BasicGameProfileController]::OnInviteButtonPressed seat {0}", _playerBackendPosition);
    if (const auto context = Context.Lock())
        context->Open<IInviteToTableController>();
}

void BasicGameProfileController::OnPlayerDetailButtonPressed()
{
    Logger::Info("[BasicGameProfileController]::OnPlayerDetailButtonPressed {0}", _userId);
    // The profile opens only if _userId reads as a number, so a press on a seat without a user
    // does nothing.
    if (const auto uid = ParseInt64(_userId))
        _profileOpener->Open(*uid, ProfileTab::Statics);
}

void BasicGameProfileController::OnGiftButtonPressed()
{
    Logger::Info("[BasicGameProfileController]::OnGiftButtonPressed {0}", _userId);
    if (const auto uid = ParseInt64(_userId))
        _profileOpener->Open(*uid, ProfileTab::SendGift);
}

void BasicGameProfileController::UpdateGiftImage(const TablePlayerPtr& player)
{
    // Only one lookup runs at a time for a seat; a call that comes while one is pending is
    // dropped, not queued.
    if (!player || !_activeGameModel->IsGiftActive() || _giftLookupPending || !_giftInfoProvider)
        return;
    const bool hasGift = player->LastGiftId > 0;
    bool isPermanentGift = !IsNoGift(player->PermanentGift);
    if (_userModel->UserId && std::to_string(player->UserId) == *_userModel->UserId &&
        !IsNoGift(_userModel->PermanentGiftId))
        isPermanentGift = true;
    // Set before the call, because a lookup that finishes without suspending clears the flag
    // before it returns. Set afterwards, it would stay on and block every later lookup.
    _giftLookupPending = true;
    LookUpGift(player, hasGift, isPermanentGift);
}

// The player is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Task<> BasicGameProfileController::LookUpGift(TablePlayerPtr player, bool hasGift, bool isPermanentGift)
{
    // Keeps the controller alive across the waits below, since its fields are used after each of
    // them.
    const auto pin = Self(this);
    const std::uint64_t lookup = ++_giftLookup;
    const bool themed = !hasGift && !isPermanentGift;
    const std::string branch =
        themed ? std::string("theme gift") : Format("hasGift: {0}, isPermanentGift: {1}", hasGift, isPermanentGift);
    Logger::Info("[BasicGameProfileController]::UpdateGiftImage {0}", branch);
    GiftPtr gift;
    // A permanent gift is preferred to the last one received, and a theme gift is fetched only
    // when there is neither. A request that throws is treated like one that finds nothing.
    try {
        if (themed)
            gift = co_await _giftInfoProvider->GetRandomGiftByTheme(_themeService ? _themeService->GetActiveTheme()
                                                                                  : ThemeType::Default);
        else
            gift = co_await _giftInfoProvider->GetGift(isPermanentGift ? player->PermanentGift : player->LastGiftId);
    } catch (...) {
        gift = nullptr;
    }
    // An overtaken lookup leaves the pending flag alone, because by now it may belong to a newer
    // one. Clearing it would let a third start beside that.
    if (lookup != _giftLookup)
        co_return;
    if (!gift) {
        Logger::Info("[BasicGameProfileController]::UpdateGiftImage {0} null giftInfo", branch);
        // Every end of a current lookup must clear the flag, or the seat could not look up a gift
        // again while this view lasts.
        _giftLookupPending = false;
        SetGiftIcon(player->UserId, std::nullopt);
        co_return;
    }
    // Stored before the picture is fetched, so the player keeps the gift even if its sprite cannot
    // be loaded.
    player->CurrentGift = gift;
    std::optional<Sprite> sprite;
    if (_giftSpriteProvider) {
        try {
            sprite = co_await _giftSpriteProvider->GetSprite(gift->ImageName);
        } catch (...) {
            sprite.reset();
        }
    }
    // Tested again because the view may have gone during the second wait as well.
    if (lookup != _giftLookup)
        co_return;
    _giftLookupPending = false;
    if (sprite)
        Logger::Info("[BasicGameProfileController]::UpdateGiftImage {0} gift: {1}", branch, sprite->Name);
    else if (themed)
        Logger::Info("[BasicGameProfileController]::UpdateGiftImage theme gift sprite null");
    else
        Logger::Info("[BasicGameProfileController]::UpdateGiftImage gift sprite null");
    // Without a sprite this passes an empty value, so the button does not keep an earlier player's
    // gift.
    SetGiftIcon(player->UserId, sprite);
}

void BasicGameProfileController::SetGiftIcon(std::int64_t userId, const std::optional<Sprite>& sprite)
{
    // The player may have left the seat while the gift was looked up: then no button is his.
    const auto view = ProfileView();
    if (!view)
        return;
    if (const auto button = view->GetGiftButtonView(userId))
        button->SetGiftIcon(sprite, true);
}

} // namespace Quadrel::Core
