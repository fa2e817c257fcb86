/*
 * Runs what the table screen shares whatever the seats look like: it listens to the game model,
 * answers the menu buttons and reports finished games. Loading the view subscribes to the model
 * through `_tableListeners`, and unloading or a disconnect drops those subscriptions together.
 * State changes, joins and departures mostly end in `RearrangeTable`, which asks the game context
 * to lay out the seats again. Button handlers open other controllers through the context or show a
 * popup whose buttons send the server requests. Leaving is split in two: `LeaveAfterConfirming`
 * asks the server, while `ReturnToRoom` performs the switch to the menu.
 */
#include "Core/Controller/Concrete/Game/Table/BaseGameController.h"

#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Game/Chat/ChatController.h"
#include "Core/Controller/Concrete/LevelUp/ILevelUpController.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"

#include "Core/Contexts/Game/IGameContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Campaign/CampaignStatusEvent.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Notification/GameNotificationCenter.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Notification/LocalNotificationCenter.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/Service/Tracking/IFpsTrackService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"
#include "Runtime/Memory.h"

#include <algorithm>

namespace Quadrel::Core {

// The notification center is given the `ActiveGame` member rather than a fresh lookup, so
// `ActiveGame` has to be declared before `_gameNotificationCenter`: members are initialized in
// declaration order, whatever the order of this list.
BaseGameController::BaseGameController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                       Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)),
    GameServerRequestService(serviceLocator->Get<IRequestService>()),
    BasicPopupManager(serviceLocator->Get<IBasicPopupManager>()), InfoBar(serviceLocator->Get<InfoBarModel>()),
    TransitionManager(serviceLocator->Get<ITransitionManager>()), RemoteLayer(serviceLocator->Get<IRemoteLayer>()),
    TrackService(serviceLocator->Get<ITrackService>()), ActiveGame(serviceLocator->Get<ActiveGameModel>()),
    User(serviceLocator->Get<UserModel>()), SessionService(serviceLocator->Get<ISessionService>()),
    Interstitials(serviceLocator->Get<IInterstitialAdService>()), Store(serviceLocator->Get<StoreData>()),
    _loadingController(serviceLocator->Get<ILoadingController>()),
    _serverMaintenanceModel(serviceLocator->Get<ServerMaintenanceModel>()),
    _attribution(serviceLocator->Get<IAppsFlyerTrackService>()),
    _appAnalytics(serviceLocator->Get<IFirebaseTrackService>()),
    _fpsTrackService(serviceLocator->Get<IFpsTrackService>()), _feedback(serviceLocator->Get<FeedbackModel>()),
    _dailyBonus(serviceLocator->Get<IDailyBonusService>()), _web(serviceLocator->Get<IWebService>()),
    _campaigns(serviceLocator->Get<ICampaignService>()),
    _gameNotificationCenter(New<GameNotificationCenter>(serviceLocator->Get<IPushNotificationService>(),
                                                        serviceLocator->Get<SettingsModel>(), ActiveGame))
{}

void BaseGameController::OnViewLoaded()
{
    // A filled listener set means the view was loaded before and not unregistered since.
    // Subscribing again would make each model event run its handler twice.
    if (!_tableListeners.Empty())
        return;
    _tableListeners.Add(ActiveGame->OnGameStart, this, &BaseGameController::OnGameStart);
    _tableListeners.Add(ActiveGame->OnGameEnd, this, [this] { OnGameEnd(); });
    _tableListeners.Add(ActiveGame->OnGameFinishError, this, &BaseGameController::OnGameFinishError);
    _tableListeners.Add(ActiveGame->OnPlayerJoined, this, &BaseGameController::OnPlayerJoined);
    _tableListeners.Add(ActiveGame->OnPlayerLeft, this, &BaseGameController::OnPlayerLeft);
    // `ShowServerMaintenancePopup` uses the model without a check and relies on being subscribed
    // only when there is one.
    if (_serverMaintenanceModel)
        _tableListeners.Add(_serverMaintenanceModel->OnMaintenanceReceived, this,
                            &BaseGameController::ShowServerMaintenancePopup);
    _tableListeners.Add(ActiveGame->OnGameEndFailed, this, &BaseGameController::OnGameEndFailed);
    ActiveGame->GameState.Subscribe(_tableListeners, this, &BaseGameController::OnInternalGameStateChanged, true);
    // The double may have been declared before this view existed, so it is announced again here,
    // once the handlers above are in place. It needs a known user id and a player with that id at
    // the table.
    if (ActiveGame->AmIGoingDouble && User->UserId)
        if (const auto me = ActiveGame->GetPlayerFromUserId(*User->UserId))
            ActiveGame->PlayerGoingDouble(me);
}

// The layout waits until the view is shown and then runs once regardless of the game state, so the
// seats are right even if no state change follows.
void BaseGameController::OnViewShown()
{
    BaseController::OnViewShown();
    if (_fpsTrackService)
        _fpsTrackService->SetGamePhase(Corvane::Metrics::Analytics::GamePhase::InGame);
    RearrangeTable();
}

void BaseGameController::OnViewUnloadStarted()
{
    UnregisterListeners();
    _gameNotificationCenter->Clear();
}

// Drops only the model subscriptions; the notification center is cleared when the view unloads. As
// the set is empty afterwards, a later `OnViewLoaded` subscribes afresh.
void BaseGameController::OnDisconnected()
{
    UnregisterListeners();
}

void BaseGameController::UnregisterListeners()
{
    _tableListeners.Clear();
}

// Does nothing when the context is gone or is not a game context, so handlers may call it at any
// time.
void BaseGameController::RearrangeTable()
{
    if (const auto game = As<IGameContext>(Context.Lock()))
        game->ReArrangeAllGameItemConnections();
}

// The observable delivers the state alone; the id of the current game is added here for
// `OnGameStateChanged`.
void BaseGameController::OnInternalGameStateChanged(const ActiveGameModel::State& state)
{
    OnGameStateChanged(state, ActiveGame->GameId);
}

// Seats are laid out again when play begins and when it ends, but not while a game is starting. A
// value outside the three states throws instead of being ignored, so a new state needs a case
// here.
void BaseGameController::OnGameStateChanged(ActiveGameModel::State state, std::int64_t /*gameId*/)
{
    switch (state) {
    case ActiveGameModel::State::Starting: return;
    case ActiveGameModel::State::Playing:
    case ActiveGameModel::State::Ending: RearrangeTable(); return;
    }
    throw ArgumentOutOfRangeException("state");
}

void BaseGameController::OnGameStart(int /*startSeat*/)
{
    // Watching is not playing: a spectator's games count neither for the interstitial rules nor
    // for the session's game count.
    if (ActiveGame->AmISpectator())
        return;
    // A played game lets the lobby's interstitial rules try once more.
    if (Interstitials)
        Interstitials->SetPlayerSeenGameStart();
    if (SessionService)
        SessionService->IncrementGameCount();
}

void BaseGameController::OnPlayerJoined(const TablePlayerPtr& player)
{
    // During play a seated player's table stays as it is when someone joins, while a spectator's
    // is laid out again. In the other states both are. `InternalOnPlayerJoined` runs in every
    // case, after any new layout.
    if (ActiveGame->GameState.Value() != ActiveGameModel::State::Playing || ActiveGame->AmISpectator())
        RearrangeTable();
    InternalOnPlayerJoined(player);
}

// Unlike a join, a departure lays the table out again in every state, even in the middle of a
// hand.
void BaseGameController::OnPlayerLeft(const TablePlayerPtr& player)
{
    RearrangeTable();
    InternalOnPlayerLeft(player);
}

bool BaseGameController::IsSpecialRoom() const
{
    return ActiveGame->RoomId == RoomModel::VipRoomId || ActiveGame->RoomId == RoomModel::PlusRoomId;
}

std::string BaseGameController::SpecialOrClassic() const
{
    return IsSpecialRoom() ? "special" : "classic";
}

// Each service is optional and checked by itself, so a missing one does not hold back the steps
// after it. The memory is returned last, after the tracking has read the thrown tiles.
void BaseGameController::OnGameEnd()
{
    // Both marketing trackers hear of the player's first finished game once per player and install.
    if (_attribution && User->UserId)
        _attribution->TrackEventOnce("first_game_end", *User->UserId);
    if (_appAnalytics)
        _appAnalytics->TrackFirstGameEnd();
    // A finished hand may be what the daily bonus waited for.
    if (_dailyBonus)
        _dailyBonus->SendDailyBonusRequest(DailyBonusRequestType::Info, false).Forget();
    TrackDoubleClickThrowTilesEvent();
    // Once a hand: what the hand allocated and let go goes back to the system.
    Runtime::Memory::ReturnFreePages();
}

void BaseGameController::TrackDoubleClickThrowTilesEvent()
{
    if (!TrackService)
        return;
    const bool isDefault = ActiveGame->GameType == ActiveGameModel::GameMode::Default;
    // The pot's reward is reported here only if the player earned the safe, otherwise 0. The plain
    // reward is sent in any case as `Value`.
    const std::int64_t safeReward = ActiveGame->IsSafeEarned ? ActiveGame->GamePotData.Reward() : 0;
    const auto& thrown = ActiveGame->ThrowedTileList;
    // The list holds one flag per thrown tile, true for a double click. Flags true, false, true
    // give a `Family` of "3:2": three tiles thrown, two of them by double click.
    const auto byDoubleClick = std::ranges::count(thrown, true);
    // The room type and the localized room name are filled in for the default mode only. In other
    // modes `Kingdom` is the name of the mode and the first part of `Phylum` is empty, so the text
    // starts with a colon; reports that split it must expect that.
    TrackService->Track(
        {.Counter = "discarded_tiles",
         .Kingdom = isDefault ? SpecialOrClassic() : std::string(EnumName(ActiveGame->GameType)),
         .Phylum =
             Format("{0}:{1}:{2}", isDefault ? Util::Localized(Format("room_{0}", ActiveGame->RoomId)) : std::string(),
                    ActiveGame->Source(), safeReward),
         .Class = std::to_string(ActiveGame->GetPlayers().size()),
         .Family = Format("{0}:{1}", thrown.size(), byDoubleClick),
         .Genus = User->Genus(),
         .Value = ActiveGame->GamePotData.Reward(),
         .Attribute = std::to_string(ActiveGame->GameId)});
}

// Only an invalid hand is explained to the player; other reasons pass without a message.
void BaseGameController::OnGameEndFailed(GameEndFailReasons reason)
{
    if (reason == GameEndFailReasons::InvalidHand && InfoBar)
        InfoBar->AddMessage(Util::Localized("alert_invalid_hand"));
}

void BaseGameController::OnGameFinishError(Constants::GameEndStatus status)
{
    // A game the server no longer has leaves nothing to play, so the popup's only button leads
    // back to the room. An invalid hand gets just a line in the info bar, as the game goes on.
    // Other statuses are ignored here.
    if (status == Constants::GameEndStatus::GameNull) {
        // The button captures the request service and not this controller, so it still works if
        // the controller is destroyed while the popup is open.
        const auto requests = GameServerRequestService;
        auto popup = BasicPopupModel::Builder()
                         .SetMessage(Util::Localized("vured_closed_table_error"))
                         .SetRightButton({.Type = PopupButtonType::Check,
                                          .ButtonAction =
                                              [requests] {
                                                  if (!requests)
                                                      return;
                                                  // The return is requested first, then the chips, so
                                                  // the balance is asked for after the table has been
                                                  // left.
                                                  requests->SendReturnToRoom();
                                                  requests->SendGetChips();
                                              },
                                          .IsDisposableOnAction = true})
                         .WithOnTop()
                         .Build();
        BasicPopupManager->CreateBasicPopup(std::move(popup), false);
    } else if (status == Constants::GameEndStatus::HandIsNotValid && InfoBar) {
        InfoBar->AddMessage(Util::Localized("game_end_error_1"));
    }
}

void BaseGameController::ReturnToRoom()
{
    if (RemoteLayer)
        RemoteLayer->Pause();
    const auto transitions = TransitionManager.Lock();
    if (!transitions)
        return;
    // The lobby offers the chip offer only if it is on sale: asked behind the curtain, whatever the answer.
    Task<> chipOfferChecked;
    // Without a web service the task stays empty and is handed to `Switch` like that. With one,
    // the empty callback takes the error and drops it, so a failed check ends like a successful
    // one and does not stop the return to the menu.
    if (_web)
        chipOfferChecked =
            ExecuteAsTask(New<CampaignStatusEvent>(_web, User, _campaigns,
                                                   std::string(CampaignStatusEvent::ChipOfferCampaignName)))
                .Callback([](const Task<ErrorPtr>&) {});
    transitions->Switch(ContextInitializerType::Menu, true, std::move(chipOfferChecked));
}

void BaseGameController::OnFeedbackPressed(std::vector<std::uint8_t> screenshot)
{
    Logger::Info("[BaseGameController]::OnFeedbackPressed");
    if (_feedback) {
        _feedback->Origin = "ingame";
        // The feedback model is shared and outlives this call. With no new picture the old bytes
        // are removed, or the feedback would carry a screenshot from an earlier press.
        if (screenshot.empty())
            _feedback->ScreenShotBytes.reset();
        else
            _feedback->SetScreenShot(std::string(screenshot.begin(), screenshot.end()));
    }
    if (const auto context = Context.Lock())
        context->Open<IFeedbackController>();
}

void BaseGameController::OnSettingsPressed()
{
    Logger::Info("[BaseGameController]::OnSettingsPressed");
    // Signing out is left to the menu: at a table it would abandon the hand.
    if (const auto context = Context.Lock())
        context->Open<ISettingsController>(SettingsControllerData{.IsLogoutButtonEnabled = false});
    if (TrackService) {
        // The screen's name comes from the concrete class if that implements `ITrackable`; the
        // cast gives null otherwise, and the click is counted under "unknown".
        const auto* trackable = dynamic_cast<const ITrackable*>(this);
        TrackService->Track({.Counter = "click",
                             .Kingdom = trackable ? std::string(trackable->TrackingName()) : std::string("unknown"),
                             .Phylum = "settings",
                             .Genus = User ? User->Genus() : std::string()});
    }
}

// Returns no task when the context is gone or the popup was not opened, so the caller must check
// before waiting on it.
std::optional<Task<bool>> BaseGameController::OpenLevelUp(std::int32_t previousLevel, std::int32_t level,
                                                          std::int64_t prize)
{
    const auto context = Context.Lock();
    if (!context)
        return std::nullopt;
    std::optional<Task<bool>> opened =
        OpenLevelUpPopup(*context, LevelUpControllerData{.NewLevel = level,
                                                         .PrevLevel = previousLevel,
                                                         .Prize = prize,
                                                         .UserName = User ? User->GetName() : std::string(),
                                                         .GameMode = ActiveGame->GameType});
    // Collected or closed, the popup is gone, and the prize may have changed the balance.
    if (opened)
        opened->Callback(Weak(this, [this](const Task<bool>&) { GameServerRequestService->SendGetChips(); }));
    return opened;
}

void BaseGameController::OnBuyPressed()
{
    Logger::Info("[BaseGameController]::OnBuyPressed");
    if (Store) {
        Store->Source = "shop";
        Store->SetStoreSection(EStoreSection::Chips);
    }
    if (const auto context = Context.Lock())
        context->Open<IStoreController>();
}

void BaseGameController::OnChatPressed()
{
    Logger::Info("[BaseGameController]::OnChatPressed");
    if (const auto context = Context.Lock())
        context->OpenOrClose<ChatController>();
}

// Asks first only when a player would abandon a running hand. A spectator, or anyone between
// games, leaves at once, and so does a player when no popup manager is there to ask with.
void BaseGameController::LeaveAfterConfirming(std::string warning)
{
    // The server's return to the room leads back to the lobby the table was entered from.
    if (!ActiveGame->IsGameActive || ActiveGame->AmISpectator() || !BasicPopupManager) {
        GameServerRequestService->SendReturnToRoom();
        return;
    }
    // The popup's own button holds its manager weakly: a manager keeps its popups, and so their buttons.
    const std::weak_ptr<IBasicPopupManager> popups = BasicPopupManager;
    // Remembers that the open popup is this question, so that `CloseLeaveQuestion` can take it
    // away later. Both buttons clear the flag before they dispose of the popup.
    _leaveAsked = true;
    BasicPopupManager->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(std::move(warning))
            .SetLeftButton({.Type = PopupButtonType::Close,
                            .ButtonAction =
                                [popups, answered = Weak(this, [this] { _leaveAsked = false; })]() mutable {
                                    // The two steps are independent: resetting the flag concerns
                                    // this controller, while closing the popup needs only the
                                    // manager. The button can therefore close the popup even when
                                    // the controller is gone.
                                    answered();
                                    if (const auto manager = popups.lock())
                                        manager->Dispose();
                                }})
            .SetRightButton({.Type = PopupButtonType::Check,
                             .ButtonAction = Weak(this,
                                                  [this] {
                                                      // Neither button is marked disposable on action, so
                                                      // the popup has to be closed by hand here, before
                                                      // the request to leave goes out.
                                                      _leaveAsked = false;
                                                      BasicPopupManager->Dispose();
                                                      GameServerRequestService->SendReturnToRoom();
                                                  })})
            .WithBackground()
            .Build(),
        false);
}

// The flag is read and cleared in one step, so a second call does nothing. Without the flag this
// would dispose of whatever popup is showing, even one unrelated to leaving.
void BaseGameController::CloseLeaveQuestion()
{
    if (std::exchange(_leaveAsked, false) && BasicPopupManager)
        BasicPopupManager->Dispose();
}

// Ignored outside a running game. The press only opens the question; the double is requested when
// the green button is pressed, and closing the popup sends nothing.
void BaseGameController::OnGoToDoublePressed()
{
    if (!ActiveGame->IsGameActive)
        return;
    const auto requests = GameServerRequestService;
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("double"))
                     .SetRightButton({.Type = PopupButtonType::GreenWithText,
                                      .ButtonText = Util::ToUpper(Util::Localized("ingame_menu_gotodouble")),
                                      .ButtonAction =
                                          [requests] {
                                              if (requests)
                                                  requests->SendGoToDouble();
                                          },
                                      .IsDisposableOnAction = true})
                     .SetLeftButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .Build();
    BasicPopupManager->CreateBasicPopup(std::move(popup), false);
}

void BaseGameController::ShowServerMaintenancePopup()
{
    // The loading screen is taken away first, so that it does not cover the message or keep the
    // player waiting behind it.
    if (_loadingController)
        _loadingController->Hide();
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(_serverMaintenanceModel->Message())
                     .SetRightButton({.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .Build();
    BasicPopupManager->CreateBasicPopup(std::move(popup), false);
}

} // namespace Quadrel::Core
