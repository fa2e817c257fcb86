/*
 * Runs one table screen by loading a background view and a HUD, then turning the events of the
 * shared `ActiveGame` model into HUD updates, popups, server requests and tracking events. Control
 * enters by three paths: HUD buttons, model and service events subscribed in `OnViewLoaded`, and
 * the hooks that the base controller calls for state changes, game end and players coming or
 * going. Leaving takes two steps: a request goes to the server, and the model's return event then
 * cancels the pending timer and starts the way back to the lobby. Timers and subscriptions last no
 * longer than the view, so unloading must release them together with the background.
 */
#include "Core/Controller/Concrete/Game/Table/BasicGameController.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Game/Popups/EndGamePopupController.h"
#include "Core/Controller/Concrete/Game/Popups/InGamePopupManager.h"
#include "Core/Controller/Concrete/Store/StoreEntry.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"
#include "Runtime/Handle.h"

#include <charconv>

namespace Quadrel::Core {

namespace {

// True only when the whole text is one integer that fits 64 bits: "42" and "-7" pass, while "42a",
// "+7", " 7" and an empty text fail. `TrackGameStart` uses it to tell a numeric source from a
// named one.
bool ParsesAsInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` succeeds on a numeric prefix, so for "42a" it reports no error and stops at the
    // "a". Comparing `end` with the end of the text is what rejects such input; a number too large
    // for 64 bits is rejected through `error`.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

// The `context` parameter has been moved into the base by the time the members are built, so the
// popup manager is given the base's `Context` instead. The manager is merely created here; it
// starts with the views in `LoadBothViews` and stops in `OnViewUnloadStarted`.
BasicGameController::BasicGameController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context) :
    BaseGameController(serviceLocator, std::move(context)), _timingManager(serviceLocator->Get<ITimingManager>()),
    _applicationEventHandler(serviceLocator->Get<IApplicationEventHandler>()),
    _currentRoomModel(serviceLocator->Get<CurrentRoomModel>()),
    _transitionController(serviceLocator->Get<ITransitionController>()),
    _roomsService(serviceLocator->Get<IRoomsService>()), _settingsModel(serviceLocator->Get<SettingsModel>()),
    _currencyAnimations(serviceLocator->Get<ICurrencyAnimationService>()),
    _popupManager(New<InGamePopupManager>(serviceLocator, Context))
{
    // The qualifier is needed because the inherited member `ViewName` hides the namespace-level
    // name inside this class.
    ViewName = Core::ViewName::BasicGameView;
}

BasicGameController::~BasicGameController() = default;

Task<std::optional<ViewData>> BasicGameController::LoadView()
{
    return LoadBothViews();
}

// Requests both views before awaiting either, then wires them in order: the background is shown as
// soon as it arrives, and the HUD gets its listener before the popup manager starts and the first
// data is filled in. Only the HUD's data is returned, so the background has to be released by hand
// in `OnViewUnloadStarted`.
Task<std::optional<ViewData>> BasicGameController::LoadBothViews()
{
    // Keeps the controller alive across the suspensions below, since members are written after
    // each of them.
    const auto pin = Self(this);
    Task<ViewData> background = ViewGenerator->GetViewFromDefault<IBasicGameBaseUIView>(Core::ViewName::BasicGameBase);
    Task<ViewData> hud = ViewGenerator->GetViewFromMiddle<IBasicGameUiView>(Core::ViewName::BasicGameView);
    const ViewData backgroundData = co_await background;
    _baseView = As<IBasicGameBaseUIView>(backgroundData.View.Lock());
    if (const auto felt = _baseView.Lock())
        felt->Show();
    const ViewData hudData = co_await hud;
    _basicGameView = As<IBasicGameUiView>(hudData.View.Lock());
    if (const auto view = Hud())
        view->SetListener(Handle<IBasicGameListener>(this));
    _popupManager->Initialize();
    PrepareAndFillUiStuff();
    co_return hudData;
}

// Brings freshly loaded views up to the model's present state, because a game may already be
// running or ending when the player arrives. Does nothing unless both views are there, which is
// why it runs after both awaits.
void BasicGameController::PrepareAndFillUiStuff()
{
    const auto background = _baseView.Lock();
    const auto view = Hud();
    if (!background || !view)
        return;
    if (IsSpecialRoom())
        background->ShowPremiumView();
    SetGameData(ActiveGame->GameState.Value() == ActiveGameModel::State::Ending);
    // Filling the table is offered only between games: both the state and the active flag must say
    // that nothing is being played.
    view->SetFillButtonActive(ActiveGame->GameState.Value() != ActiveGameModel::State::Playing &&
                              !ActiveGame->IsGameActive);
}

// The one place that pushes stake, pot data and game type to the HUD. `showFullGameCount` is true
// in the `Ending` state and false otherwise.
void BasicGameController::SetGameData(bool showFullGameCount)
{
    if (const auto view = Hud())
        view->SetGameData(ActiveGame->GameCost, ActiveGame->GamePotData, showFullGameCount, ActiveGame->GameType);
}

void BasicGameController::OnViewLoaded()
{
    BaseGameController::OnViewLoaded();
    // A repeated load must not subscribe twice, or each event would be handled twice. After
    // `OnDisconnected` or an unload the list is empty, so the next load subscribes afresh.
    if (!_viewListeners.Empty())
        return;
    if (_settingsModel)
        _viewListeners.Add(_settingsModel->OnLanguageChanged, this, &BasicGameController::OnLanguageChanged);
    _viewListeners.Add(ActiveGame->OnGameInitCompleted, this,
                       [this](ActiveGameModel::GameMode) { OnGameInitCompleted(); });
    _viewListeners.Add(ActiveGame->OnTrumpShowed, this, &BasicGameController::OnTrumpShowed);
    _viewListeners.Add(ActiveGame->OnPlayerGoingDouble, this, &BasicGameController::OnPlayerGoingDouble);
    _viewListeners.Add(ActiveGame->OnSitError, this, &BasicGameController::OnSitError);
    _viewListeners.Add(ActiveGame->OnReturnToRoom, this, &BasicGameController::OnReturnToRoom);
    _viewListeners.Add(ActiveGame->OnGamePotDataUpdated, this, [this](const GamePotData&) { OnGamePotDataUpdated(); });
    if (_applicationEventHandler)
        _viewListeners.Add(_applicationEventHandler->ApplicationQuit(), this, &BasicGameController::OnApplicationQuit);
    if (_transitionController)
        _viewListeners.Add(_transitionController->OnTransitionAnimationCompleted(), this,
                           &BasicGameController::OnTransitionCompleted);
}

void BasicGameController::RemoveViewListeners()
{
    _viewListeners.Clear();
}

// Undoes the work of loading. Both timers are cancelled here, so neither the delayed return
// request nor the delayed game-start event fires for a screen that has gone.
void BasicGameController::OnViewUnloadStarted()
{
    BaseGameController::OnViewUnloadStarted();
    _popupManager->Dispose();
    // The member is emptied before the timer is disposed, so `IsReturnToRoomPending` already
    // answers false while `Dispose` runs.
    if (_returnRoomDelayTiming)
        std::exchange(_returnRoomDelayTiming, nullptr)->Dispose();
    if (_gameStartTrackTiming)
        std::exchange(_gameStartTrackTiming, nullptr)->Dispose();
    RemoveViewListeners();
    // The background came from its own `GetViewFromDefault` call, so it is disposed and reported
    // to the view generator separately from the HUD.
    if (const auto background = _baseView.Lock()) {
        background->Dispose();
        ViewGenerator->OnViewDisposed(Core::ViewName::BasicGameBase, LayerName::Default, 0);
    }
    _baseView.Reset();
    _basicGameView.Reset();
}

// Drops this class's subscriptions before the base reacts, so that model events raised during the
// base's handling no longer reach the handlers here.
void BasicGameController::OnDisconnected()
{
    RemoveViewListeners();
    BaseGameController::OnDisconnected();
}

void BasicGameController::ChangeRenderMode(bool isRendering)
{
    BaseGameController::ChangeRenderMode(isRendering);
    if (const auto background = _baseView.Lock())
        background->ChangeRenderMode(isRendering);
}

// Sends the unchanged game data to the HUD once more, now that the language is different.
void BasicGameController::OnLanguageChanged()
{
    OnGamePotDataUpdated();
}

void BasicGameController::OnGamePotDataUpdated()
{
    SetGameData(ActiveGame->GameState.Value() == ActiveGameModel::State::Ending);
}

// The base goes first and throws for a state outside the three, so the switch below sees only
// known states. `Playing` starts the game on screen and schedules its tracking; `Ending` shows the
// full count and, if the safe was earned, starts the payout sequence.
void BasicGameController::OnGameStateChanged(ActiveGameModel::State state, std::int64_t gameId)
{
    BaseGameController::OnGameStateChanged(state, gameId);
    switch (state) {
    case ActiveGameModel::State::Playing: {
        SetGameData(false);
        GameStart();
        if (const auto view = Hud())
            view->SetFillButtonActive(false);
        const auto* tables = _currentRoomModel ? _currentRoomModel->Tables.get() : nullptr;
        // 1 when the player sits at the first table of the room's list, else 0. With tables 7, 9
        // and 12, a current table of 7 gives 1 and 9 gives 0; a missing or empty list also gives
        // 0. It is worked out now and captured, so later changes to the list during the delay do
        // not affect the event.
        const int suggestedBet =
            tables && !tables->empty() && tables->front() && tables->front()->Id == ActiveGame->CurrentTableId ? 1 : 0;
        if (_timingManager) {
            // A second start within the delay replaces the pending event, so just the later game
            // is reported.
            if (_gameStartTrackTiming)
                _gameStartTrackTiming->Dispose();
            _gameStartTrackTiming = _timingManager->SetDelayed(GameStartTrackDelay, Weak(this, [this, suggestedBet] {
                                                                   _gameStartTrackTiming.reset();
                                                                   TrackGameStart(suggestedBet);
                                                                   // Cleared only after tracking, because
                                                                   // `TrackGameStart` reads it to choose "rematch".
                                                                   ActiveGame->IsRematch = false;
                                                               }));
        }
        break;
    }
    case ActiveGameModel::State::Ending:
        SetGameData(true);
        // The returned task is not awaited: the payout plays on by itself while the state change
        // completes.
        if (ActiveGame->IsSafeEarned)
            PlaySafeWon();
        break;
    case ActiveGameModel::State::Starting: break;
    }
}

// A seated player has open popups closed and the game counted. A spectator is told that the game
// has already started, unless a refused sit has just shown that notice. The flag is cleared at the
// end in either case, so it suppresses the notice for one start at most.
void BasicGameController::GameStart()
{
    const bool spectator = ActiveGame->AmISpectator();
    if (const auto view = Hud())
        view->GameStarted(spectator);
    if (!spectator) {
        if (BasicPopupManager)
            BasicPopupManager->Dispose();
        ++User->GameCount;
    } else if (!_hasAlreadyStartedPopupShown) {
        ShowAlreadyStarted();
    }
    _hasAlreadyStartedPopupShown = false;
}

// Plays the payout strictly in sequence: safe animation, emptied safe, chip fly-in for the local
// winner, then the end-of-game popup for everybody. With a pot of 800 and a safe of 200, the
// winner sees 1000 chips fly in and the popup receives 200.
Task<> BasicGameController::PlaySafeWon()
{
    const auto pin = Self(this);
    const auto& winner = ActiveGame->LastWinnerData ? ActiveGame->LastWinnerData->Winner : nullptr;
    // The user's own id is an optional text while the winner's is converted with `to_string`, so
    // they are compared as text. Without a winner or without an own id the result is false, and
    // the fly-in is skipped.
    const bool iWon = winner && User->UserId && std::to_string(winner->UserId) == *User->UserId;
    if (const auto view = Hud())
        co_await view->PlaySafeAnimation();
    // The safe is emptied on screen now, but the fly-in and the end-of-game popup pay it out: keep the amount.
    _lastSafeReward = std::max<std::int64_t>(ActiveGame->GamePotData.Reward(), 0);
    ActiveGame->GamePotData.SetReward(0);
    // Raises the pot event after the reward is set to zero; while subscribed,
    // `OnGamePotDataUpdated` then passes the emptied safe to the HUD.
    ActiveGame->TriggerGamePotDataUpdated();
    if (iWon)
        co_await PlayChipFlyIn(ActiveGame->GamePot + _lastSafeReward);
    OpenEndGamePopup(_lastSafeReward);
}

// Without the animation service it returns a completed task, so `PlaySafeWon` goes straight on to
// the popup.
Task<> BasicGameController::PlayChipFlyIn(std::int64_t amount)
{
    Logger::Info("[BasicGameController]::PlayChipFlyIn {0}", amount);
    if (!_currencyAnimations)
        return Task<>::Completed();
    return _currencyAnimations->PlayCurrencyAnimation(Currency::Chip, amount);
}

void BasicGameController::OpenEndGamePopup(std::int64_t safeReward)
{
    Logger::Info("[BasicGameController]::OpenEndGamePopup safe reward {0}", safeReward);
    if (const auto context = Context.Lock())
        context->Open<EndGamePopupController>(EndGamePopupOpenData{.SafeReward = safeReward});
}

// Reports a game without winner data as a draw worth 0. The rematch flag set here lets the next
// start be tracked as "rematch".
void BasicGameController::OnGameEnd()
{
    BaseGameController::OnGameEnd();
    if (const auto view = Hud())
        view->SetFillButtonActive(true);
    if (!ActiveGame->LastWinnerData)
        TrackGameEnd("draw", 0);
    ActiveGame->IsRematch = true;
}

// For the local player this begins the way out: the server has four seconds to send its own return
// before one is requested. For anybody else it is merely a message in the info bar.
void BasicGameController::InternalOnPlayerLeft(const TablePlayerPtr& player)
{
    if (!player)
        return;
    if (User->UserId && std::to_string(player->UserId) == *User->UserId) {
        if (_timingManager) {
            // Leaving reported again restarts the four seconds instead of queuing a second
            // request.
            if (_returnRoomDelayTiming)
                _returnRoomDelayTiming->Dispose();
            _returnRoomDelayTiming = _timingManager->SetDelayed(ReturnRoomDelay, Weak(this, [this] {
                                                                    _returnRoomDelayTiming.reset();
                                                                    GameServerRequestService->SendReturnToRoom();
                                                                }));
        }
        // Removal for inactivity counts as losing the stake: a game cost of 500 is tracked as
        // -500.
        if (ActiveGame->KickReason == KickReason::ThreeAutoPlay)
            TrackGameEnd("not_active", -ActiveGame->GameCost);
        return;
    }
    if (InfoBar)
        InfoBar->AddMessage(Util::LocalizedFormat("alert_left_game", player->UserName.value_or(std::string())));
}

void BasicGameController::InternalOnPlayerJoined(const TablePlayerPtr& player)
{
    if (player && InfoBar)
        InfoBar->AddMessage(Util::LocalizedFormat("alert_joined_game", player->UserName.value_or(std::string())));
}

// Gives an empty string for an empty seat or a player without a name, so the alerts can be
// formatted regardless.
std::string BasicGameController::PlayerName(int position) const
{
    const auto player = ActiveGame->GetPlayerFromPosition(position);
    return player ? player->UserName.value_or(std::string()) : std::string();
}

void BasicGameController::OnPlayerGoingDouble(int position)
{
    if (InfoBar)
        InfoBar->AddMessage(Util::LocalizedFormat("alert_going_double", PlayerName(position)));
}

void BasicGameController::OnTrumpShowed(int position)
{
    if (InfoBar)
        InfoBar->AddMessage(Util::LocalizedFormat("alert_trump_tile", Util::NameFormat(PlayerName(position))));
}

// The model's return event ends the waiting: the timer is cancelled first, so that no second
// request follows. The room itself is also left when the session has no lobby state from before
// the game and the current room id is not -1.
void BasicGameController::OnReturnToRoom()
{
    if (_returnRoomDelayTiming)
        std::exchange(_returnRoomDelayTiming, nullptr)->Dispose();
    if (SessionService && SessionService->LobbyBeforeGame() == LobbyState::None && _currentRoomModel &&
        _currentRoomModel->Id != -1)
        GameServerRequestService->SendLeaveRoom();
    if (const auto view = Hud())
        view->SetFillButtonActive(false);
    ReturnToRoom();
}

// Pauses the message layer before asking for the switch to the game context.
void BasicGameController::OnGameInitCompleted()
{
    if (RemoteLayer)
        RemoteLayer->Pause();
    if (const auto transitions = TransitionManager.Lock())
        transitions->Switch(ContextInitializerType::Game, true);
}

// A game cost of 0 after the transition is taken to mean that there is no table to show, so the
// player is sent on to the menu.
void BasicGameController::OnTransitionCompleted()
{
    if (ActiveGame->GameCost != 0)
        return;
    if (const auto transitions = TransitionManager.Lock())
        transitions->Switch(ContextInitializerType::Menu, true);
}

void BasicGameController::OnApplicationQuit()
{
    if (!ActiveGame->IsGameActive)
        GameServerRequestService->SendReturnToRoom();
}

void BasicGameController::OnFillTableButtonPressed()
{
    GameServerRequestService->SendFillBotForDefaultGameRequest();
}

// Someone seated in an active game must confirm first, as leaving costs the stake. Spectators and
// players between games leave at once.
void BasicGameController::OnLeaveTablePressed()
{
    if (ActiveGame->IsGameActive && !ActiveGame->AmISpectator()) {
        ShowDoYouWannaLeavePopup();
        return;
    }
    TrackLeaveClick();
    GameServerRequestService->SendReturnToRoom();
}

// Confirming asks the server for the return, closes the popup and tracks both the click and a game
// end of "leave" worth minus the stake. The actual departure follows later, through
// `OnReturnToRoom`.
void BasicGameController::ShowDoYouWannaLeavePopup()
{
    Logger::Info("BasicGameController: DoYouWannaLeave pop up open.");
    // The popup's own button holds its manager weakly: a manager keeps its popups, and so their buttons.
    const std::weak_ptr<IBasicPopupManager> popups = BasicPopupManager;
    auto popup =
        BasicPopupModel::Builder()
            .SetMessage(Util::LocalizedFormat("exit", Util::ChipFormat(ActiveGame->GameCost, false, false)))
            .SetLeftButton({.Type = PopupButtonType::Close,
                            .ButtonAction =
                                [popups] {
                                    Logger::Info("BasicGameController: DoYouWannaLeave pop up closed button clicked.");
                                    if (const auto manager = popups.lock())
                                        manager->Dispose();
                                }})
            .SetRightButton({.Type = PopupButtonType::Check,
                             .ButtonAction = Weak(this,
                                                  [this] {
                                                      GameServerRequestService->SendReturnToRoom();
                                                      BasicPopupManager->Dispose();
                                                      TrackLeaveClick();
                                                      TrackGameEnd("leave", -ActiveGame->GameCost);
                                                  })})
            .WithBackground()
            .Build();
    BasicPopupManager->CreateBasicPopup(std::move(popup), false);
}

// Sorts refusals into three outcomes: cases that return have shown their own popup, cases that
// break go on to `ShowSitErrorPopup`, and unknown codes are tracked as "generic_error" before
// taking that same path.
void BasicGameController::OnSitError(int errorCode)
{
    const auto error = static_cast<SitError>(errorCode);
    switch (error) {
    case SitError::GameAlreadyStarted:
    case SitError::GameHasStarted:
        TrackSitFailure("already_started");
        ShowAlreadyStarted();
        return;
    case SitError::SameIp:
        TrackSitFailure("same_ip");
        ShowPlayNowPopup(Util::Localized("sit_error_6"), Util::Localized("popup_change_table"));
        return;
    case SitError::TableRestrictionSameIp:
    case SitError::TableRestrictionSameDevice:
    case SitError::TableRestrictionFriend:
    case SitError::TableRestrictionRecentUser:
        // The numeric code is part of the tracked name, which keeps the four restrictions apart
        // although they share one popup.
        TrackSitFailure(Format("restriction_{0}", errorCode));
        ShowRestrictionWarningPopup();
        return;
    case SitError::UserLevelNotEnoughToJoinRoom: break;
    case SitError::UserLevelTooHighToJoinRoom:
        // This refusal has always been counted under its own kingdom.
        if (TrackService)
            TrackService->Track(
                {.Counter = "sit", .Kingdom = "failure", .Phylum = "too_good_for_room", .Genus = User->Genus()});
        break;
    case SitError::UserChipNotEnoughToJoinRoom: TrackSitFailure("not_enough_chip"); break;
    case SitError::UserChipTooHighToJoinRoom: TrackSitFailure("chip_too_high"); break;
    case SitError::UserLevelNotEnoughOrRequireToBuyChip: TrackSitFailure("not_vip"); break;
    default: TrackSitFailure("generic_error"); break;
    }
    // The reason is made of place, stake and safe: a cost of 500 with a safe of 200 gives
    // "table:500:200". It is used only if the popup leads to the store.
    ShowSitErrorPopup(error, Format("{0}:{1}:{2}", "table", ActiveGame->GameCost, ActiveGame->GamePotData.Reward()));
}

void BasicGameController::ShowAlreadyStarted()
{
    // Read by `GameStart`, which then does not show the same notice again at the next start.
    _hasAlreadyStartedPopupShown = true;
    // A watcher hears it at every hand's start: the newest notice takes the place of one left open.
    ShowPlayNowPopup(Util::Localized("spectator_dialog"), Util::Localized("sit_error_popup_cta_button"),
                     "already_started");
}

void BasicGameController::ShowPlayNowPopup(std::string message, std::string buttonText, std::string replacedId)
{
    BasicPopupModel::Builder builder;
    if (!replacedId.empty())
        builder.ReplacingSameId(std::move(replacedId));
    auto popup = builder.SetMessage(std::move(message))
                     .SetRightButton({.Type = PopupButtonType::GreenWithText,
                                      .ButtonText = std::move(buttonText),
                                      .ButtonAction = Weak(this, &BasicGameController::PlayNow),
                                      .IsDisposableOnAction = true})
                     .SetLeftButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .WithBackground()
                     .Build();
    BasicPopupManager->CreateBasicPopup(std::move(popup), false);
}

// Unlike the other refusals, this one offers neither another table nor the store, just a close
// button.
void BasicGameController::ShowRestrictionWarningPopup()
{
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("table_restriction_error_message"))
                     .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .WithBackground()
                     .Build();
    BasicPopupManager->CreateBasicPopup(std::move(popup), false);
}

// Picks the text for a refusal and one of two endings: too few chips, or a level or purchase
// requirement, leads to the store, while everything else offers another table. If the room cannot
// be found, the limits in the texts are 0.
void BasicGameController::ShowSitErrorPopup(SitError sitError, const std::string& reason)
{
    const auto room = _roomsService ? _roomsService->GetRoomById(ActiveGame->RoomId) : nullptr;
    const std::int32_t minLevel = room ? room->MinLevel : 0;
    const std::int64_t minChips = room ? room->MinChips : 0;
    const std::int64_t minBoughtChips = room ? room->MinBoughtChips : 0;
    std::string message;
    bool buy = false;
    switch (sitError) {
    case SitError::UserLevelNotEnoughToJoinRoom:
        message = Util::LocalizedFormat("sit_error_user_level_not_enough_to_join_room", minLevel);
        break;
    case SitError::UserLevelTooHighToJoinRoom:
        message = Util::Localized("sit_error_user_level_too_high_to_join_room");
        break;
    case SitError::UserChipNotEnoughToJoinRoom:
        message = Util::LocalizedFormat("sit_error_user_chip_not_enough_to_join_room",
                                        Util::ChipFormat(minChips, false, false));
        buy = true;
        break;
    case SitError::UserChipTooHighToJoinRoom:
        message = Util::Localized("sit_error_user_chip_too_high_to_join_room");
        break;
    case SitError::UserLevelNotEnoughOrRequireToBuyChip:
        message = Util::LocalizedFormat("sit_error_user_level_not_enough_or_require_to_buy_chip", minLevel,
                                        Util::ChipFormat(minBoughtChips, false, false));
        buy = true;
        break;
    default:
        Logger::Warn("[BasicGameController]::ShowSitErrorPopup::Something went wrong {0} is not handled and showing "
                     "generic error popup.",
                     EnumName(sitError));
        message = Util::Localized("generic_error");
        break;
    }
    if (!buy) {
        ShowPlayNowPopup(std::move(message), Util::Localized("sit_error_popup_cta_button"));
        return;
    }
    // The action looks up the context and the store when the button is pressed, not when the popup
    // is built, and does nothing if either is gone.
    auto popup = StoreEntry::ShortfallPopup(std::move(message), Weak(this, [this, reason] {
                                                if (const auto context = Context.Lock(); context && Store)
                                                    StoreEntry::OpenForShortfall(*context, *Store, reason);
                                            }));
    popup->IsOnTop = false;
    popup->CanShowBackground = true;
    BasicPopupManager->CreateBasicPopup(std::move(popup), false);
}

void BasicGameController::PlayNow()
{
    // The model is reset before the new table is requested. The source is set after the reset, and
    // `TrackGameStart` later reports it as "play_now_table" unless a spectator or rematch takes
    // precedence.
    ActiveGame->Reset();
    GameServerRequestService->SendQuickPlay();
    ActiveGame->SourceValue = "play_now_table";
    TrackClick("table", "play_now", "");
}

// The kind is chosen in a fixed order: spectator, then rematch, then the source. A numeric source
// such as "42" becomes "room_click", while a named one such as "play_now_table" is reported as it
// is. Apart from the suggested bet, all values are read when the delay has run out.
void BasicGameController::TrackGameStart(int suggestedBet)
{
    if (!TrackService)
        return;
    std::string kind;
    if (ActiveGame->AmISpectator())
        kind = "spectator";
    else if (ActiveGame->IsRematch)
        kind = "rematch";
    else if (ParsesAsInteger(ActiveGame->SourceValue))
        kind = "room_click";
    else
        kind = ActiveGame->SourceValue;
    TrackService->Track({.Counter = "game_start",
                         .Kingdom = SpecialOrClassic(),
                         .Phylum = Format("{0}:{1}", ActiveGame->Source(), suggestedBet),
                         .Class = std::move(kind),
                         .Family = std::to_string(ActiveGame->GetPlayers().size()),
                         .Genus = User->Genus(),
                         .Value = ActiveGame->GameCost,
                         .Attribute = Format("{0}:{1}", ActiveGame->GameId, ActiveGame->CurrentTableId)});
}

// Uses the initial player count rather than the present one, as players may have left by the end.
// `value` is the result for the player: 0 for a draw, minus the stake for leaving or being
// removed.
void BasicGameController::TrackGameEnd(const std::string& kind, std::int64_t value)
{
    if (!TrackService)
        return;
    TrackService->Track({.Counter = "game_end",
                         .Kingdom = SpecialOrClassic(),
                         .Phylum = Format("{0}:{1}", ActiveGame->Source(), 0),
                         .Class = kind,
                         .Family = std::to_string(ActiveGame->InitialPlayerCount),
                         .Genus = User->Genus(),
                         .Value = value,
                         .Attribute = Format("{0}:{1}", ActiveGame->GameId, ActiveGame->CurrentTableId)});
}

void BasicGameController::TrackLeaveClick()
{
    // The active flag is read at this moment, so the click is filed under the phase the game is in
    // when this runs.
    TrackClick(ActiveGame->Source(), "leave", ActiveGame->IsGameActive ? "during_game" : "before_game");
}

void BasicGameController::TrackSitFailure(const std::string& kind)
{
    if (TrackService)
        TrackService->Track(
            {.Counter = "sit", .Kingdom = "table", .Phylum = "failure", .Class = kind, .Genus = User->Genus()});
}

void BasicGameController::TrackClick(std::string kingdom, std::string phylum, std::string kind)
{
    if (TrackService)
        TrackService->Track({.Counter = "click",
                             .Kingdom = std::move(kingdom),
                             .Phylum = std::move(phylum),
                             .Class = std::move(kind),
                             .Genus = User->Genus()});
}

} // namespace Quadrel::Core
