/*
 * Builds the menu's controllers up front and later decides which screens the player lands on. The
 * constructor registers the controllers and subscribes to two lobby states, which can open their
 * lobbies at any later moment. ShowMain runs Start, which opens the bars and the main screen, adds
 * at most one lobby and hands the arrival to the campaigns as a separate task. The choice of lobby
 * rests on state kept outside this class: the session, the current room, the user's chips and the
 * two modes. The lobby handlers and the waiting arrival check for a disposed context before they
 * act.
 */
#include "Core/Contexts/MenuContext.h"

#include "Core/Controller/Campaign/CampaignControllerListener.h"
#include "Core/Controller/Concrete/Animations/ChipsCurrencyAnimationController.h"
#include "Core/Controller/Concrete/Animations/ICurrencyAnimationController.h"
#include "Core/Controller/Concrete/Animations/TicketCurrencyAnimationController.h"
#include "Core/Controller/Concrete/Animations/VipPointCurrencyAnimationController.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Friends/FriendsController.h"
#include "Core/Controller/Concrete/Friends/InviteFromTableController.h"
#include "Core/Controller/Concrete/Game/InfoBar/InfoBarController.h"
#include "Core/Controller/Concrete/Hud/HudController.h"
#include "Core/Controller/Concrete/Leaderboard/LeaderboardController.h"
#include "Core/Controller/Concrete/Leaderboard/Top25Controller.h"
#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Controller/Concrete/LevelUp/HowToPlayController.h"
#include "Core/Controller/Concrete/Lobby/CreateTableController.h"
#include "Core/Controller/Concrete/Lobby/LobbyController.h"
#include "Core/Controller/Concrete/Lobby/MainController.h"
#include "Core/Controller/Concrete/Lobby/SelectRoomController.h"
#include "Core/Controller/Concrete/Lobby/TableFilterController.h"
#include "Core/Controller/Concrete/Privacy/BanPopupController.h"
#include "Core/Controller/Concrete/Privacy/DeleteRequestPopupController.h"
#include "Core/Controller/Concrete/Privacy/GdprPopupController.h"
#include "Core/Controller/Concrete/Privacy/SuspendedPopupController.h"
#include "Core/Controller/Concrete/Privacy/VppaController.h"
#include "Core/Controller/Concrete/Profile/UserProfileController.h"
#include "Core/Controller/Concrete/RewardCenter/RewardCenterController.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Controller/Concrete/Store/StoreController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoFinalPrizeAnimController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoMatchMakeController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoPopupController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoRulesController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoTutorialController.h"
#include "Core/Controller/Concrete/Vip/VipCenterController.h"
#include "Core/Controller/Concrete/Vip/VipFaqController.h"
#include "Core/Controller/Concrete/Vip/VipLevelUpController.h"
#include "Core/Controller/Concrete/Vured/VuredInfoController.h"
#include "Core/Controller/Concrete/Vured/VuredLobbyController.h"
#include "Core/Controller/Concrete/Vured/VuredTutorialController.h"
#include "Core/Controller/Concrete/Wheel/FortuneWheelButtonController.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Model/Leaderboard/Top25PrefData.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Service/Vured/IVuredPopupService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

MenuContext::MenuContext(std::shared_ptr<ServiceLocatorType> serviceLocator) : BaseContext(std::move(serviceLocator))
{
    // The type given to Add is the one a controller is looked up by later. Start asks for
    // typeid(InfoBarController) but typeid(IHudController), so changing a type here means changing
    // the matching Find or Open as well.
    Add<InfoBarController>(New<InfoBarController>(ServiceLocator, Handle<IContext>(this)));
    Add<IHudController>(New<HudController>(ServiceLocator, Handle<IContext>(this)));
    Add<IChipsCurrencyAnimationController>(
        New<ChipsCurrencyAnimationController>(ServiceLocator, Handle<IContext>(this)));
    Add<ITicketCurrencyAnimationController>(
        New<TicketCurrencyAnimationController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVipPointCurrencyAnimationController>(
        New<VipPointCurrencyAnimationController>(ServiceLocator, Handle<IContext>(this)));
    Add<IMainController>(New<MainController>(ServiceLocator, Handle<IContext>(this)));
    Add<ISelectRoomController>(New<SelectRoomController>(ServiceLocator, Handle<IContext>(this)));
    Add<ILobbyController>(New<LobbyController>(ServiceLocator, Handle<IContext>(this)));
    Add<ICreateTableController>(New<CreateTableController>(ServiceLocator, Handle<IContext>(this)));
    Add<ITableFilterController>(New<TableFilterController>(ServiceLocator, Handle<IContext>(this)));
    Add<HowToPlayController>(New<HowToPlayController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVuredLobbyController>(New<VuredLobbyController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVuredInfoController>(New<VuredInfoController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVuredTutorialController>(New<VuredTutorialController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVedozoPopupController>(New<VedozoPopupController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVedozoLobbyController>(New<VedozoLobbyController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVedozoMatchMakeController>(New<VedozoMatchMakeController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVedozoRulesController>(New<VedozoRulesController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVedozoTutorialController>(New<VedozoTutorialController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVedozoFinalPrizeAnimController>(New<VedozoFinalPrizeAnimController>(ServiceLocator, Handle<IContext>(this)));
    Add<ILeaderboardController>(New<LeaderboardController>(ServiceLocator, Handle<IContext>(this)));
    Add<ITop25Controller>(New<Top25Controller>(ServiceLocator, Handle<IContext>(this)));
    Add<ISettingsController>(New<SettingsController>(ServiceLocator, Handle<IContext>(this)));
    Add<IStoreController>(New<StoreController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVipCenterController>(New<VipCenterController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVipFaqController>(New<VipFaqController>(ServiceLocator, Handle<IContext>(this)));
    Add<IRewardCenterController>(New<RewardCenterController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVipLevelUpController>(New<VipLevelUpController>(ServiceLocator, Handle<IContext>(this)));
    Add<IFortuneWheelButtonController>(New<FortuneWheelButtonController>(ServiceLocator, Handle<IContext>(this)));
    Add<IFeedbackController>(New<FeedbackController>(ServiceLocator, Handle<IContext>(this), true));
    Add<IBanPopupController>(New<BanPopupController>(ServiceLocator, Handle<IContext>(this)));
    Add<IGdprPopupController>(New<GdprPopupController>(ServiceLocator, Handle<IContext>(this)));
    // The updated privacy policy is offered on the main screen too.
    Add<LegalController>(New<LegalController>(ServiceLocator, Handle<IContext>(this)));
    Add<IInviteFromTableController>(New<InviteFromTableController>(ServiceLocator, Handle<IContext>(this)));
    Add<IUserProfileController>(New<UserProfileController>(ServiceLocator, Handle<IContext>(this)));
    Add<IFriendsController>(New<FriendsController>(ServiceLocator, Handle<IContext>(this)));
    // The popup service is built before this context exists, so it gets the context here. Its buy
    // button opens the store through this handle and does nothing while the handle cannot be
    // locked.
    if (const auto vuredPopups = ServiceLocator->Get<IVuredPopupService>())
        vuredPopups->SetContext(Handle<IContext>(this));
    // The Vured lobby takes over the menu whenever the mode is entered.
    if (const auto vured = ServiceLocator->Get<VuredModel>()) {
        // This event carries no value, so the handler locks the model and reads IsActive itself.
        // The IsOpen test asks for the concrete class while Open takes the interface. It keeps a
        // repeated state change from opening a lobby that is already up.
        _lobbyStates.Add(vured->OnLobbyStateChanged, this, [this, model = Handle<VuredModel>(vured)] {
            const auto current = model.Lock();
            if (!IsDisposed() && current && current->IsActive && !IsOpen<VuredLobbyController>())
                Open<IVuredLobbyController>();
        });
    }
    // The race lobby opens whenever the race's data arrives, and again after a race game.
    if (const auto vedozo = ServiceLocator->Get<IVedozoService>()) {
        // Here the event passes the new state along, so the service need not be held. A change to
        // inactive is ignored: this handler opens the lobby but does not close it.
        _lobbyStates.Add(vedozo->OnLobbyStateChanged(), this, [this](bool isActive) {
            if (!IsDisposed() && isActive && !IsOpen<VedozoLobbyController>())
                Open<IVedozoLobbyController>();
        });
    }
    // The listener is not registered through Add like the controllers, so Dispose has to end it
    // separately.
    _campaignPopups = New<CampaignControllerListener>(ServiceLocator);
}

MenuContext::~MenuContext() = default;

void MenuContext::Dispose()
{
    // The subscriptions go first, so that a lobby state changing while the base class takes the
    // screens down cannot open a lobby in a context that is ending.
    _lobbyStates.Clear();
    BaseContext::Dispose();
    if (_campaignPopups)
        _campaignPopups->Dispose();
}

bool MenuContext::TakesBackFirst()
{
    // Without a listener the answer is false, and the back key is not claimed here.
    return _campaignPopups && _campaignPopups->OnAndroidBack();
}

Task<> MenuContext::ShowMain(ContextType previous)
{
    // Only a start still under way is shared, and then the second caller's `previous` is dropped.
    // Once the start has completed, the next call runs Start anew with its own `previous`, which
    // may lead to another lobby and another arrival.
    if (_start && !_start.IsCompleted())
        return _start;
    _start = Start(previous);
    return _start;
}

// Nothing is awaited in here: the screens are asked to open in order, and the announcement runs on
// by itself. The info bar, top bar and main screen are opened on each start; a lobby comes after
// them.
Task<> MenuContext::Start(ContextType previous)
{
    // The views arrive in a later frame; the start does not wait for them. The top bar opens first, so that the main
    // screen is the front screen, which takes the back key.
    // Today's game count may have been written by an earlier run, or its day may have ended meanwhile.
    if (const auto session = ServiceLocator->Get<ISessionService>())
        session->FetchPlayedGameCount();
    // The info bar (alerts such as a slow connection) opens behind the screens, so it never takes the back key.
    OpenController(Find(typeid(InfoBarController)));
    OpenController(Find(typeid(IHudController)));
    OpenController(Find(typeid(IMainController)));
    const auto vured = ServiceLocator->Get<VuredModel>();
    const bool inRoom = ReturnsToRoom();
    // Each flag excludes the ones before it, so at most one of the three is true. With a room to
    // return to and the timed mode active as well, inRoom is true, inVured is false and only the
    // room's lobby opens.
    const bool inVured = !inRoom && vured && vured->IsActive;
    const auto vedozo = ServiceLocator->Get<IVedozoService>();
    const bool inVedozo = !inRoom && !inVured && vedozo && vedozo->IsVedozoLobbyActive();
    if (inRoom)
        OpenController(Find(typeid(ILobbyController)));
    else if (inVured)
        OpenController(Find(typeid(IVuredLobbyController)));
    else if (inVedozo)
        OpenController(Find(typeid(IVedozoLobbyController)));
    else if (const auto session = ServiceLocator->Get<ISessionService>()) {
        // The main screen is where the player is now: a later table goes back to it, not to an earlier lobby.
        session->SetLobbyState(LobbyState::None);
        // ReturnsToRoom accepts nothing but LobbyState::Default here. With None, the next start
        // does not go back to a room unless the value has been set again in between.
        session->SetLobbyBeforeGame(LobbyState::None);
    }
    // Forget lets the start finish while the announcement may still wait for the lists. The race
    // lobby is not passed on, so arriving there is announced as an arrival on the main screen.
    AnnounceArrival(ArrivalLocation(previous, inRoom, inVured)).Forget();
    co_return;
}

Task<> MenuContext::AnnounceArrival(CampaignShowLocation location)
{
    // Only the first arrival waits; after a game or a reconnect the campaigns are told without
    // delay.
    if (location == CampaignShowLocation::MainFirstEnter)
        co_await LastWeeksLists();
    // The context may have been disposed during the wait, and its player is then no longer at this
    // location.
    if (IsDisposed())
        co_return;
    if (const auto campaigns = ServiceLocator->Get<ICampaignService>())
        campaigns->EnterLocation(location);
}

// Returns once the lists have arrived or the time is up, whichever comes first, and does not tell
// the caller which it was. The arrival is therefore announced even when no reply comes.
Task<> MenuContext::LastWeeksLists()
{
    const auto lastWeek = ServiceLocator->Get<PreviousTop25Model>();
    const auto requests = ServiceLocator->Get<IRequestService>();
    const auto prefs = ServiceLocator->Get<IPrefs>();
    const auto user = ServiceLocator->Get<UserModel>();
    // Any missing service, lists that need no update or stored data that rules the leaderboard out
    // ends this at once, with no request sent and no delay to the arrival.
    if (!lastWeek || !requests || !prefs || !user || !lastWeek->IsUpdateRequired() ||
        !Top25PrefData::Load(*prefs, user->UserId.value_or("")).ShouldShowLeaderboard())
        co_return;
    TaskCompletionSource<> arrived;
    Subscriptions whileWaiting;
    // The listener is in place before the request goes out, so even an immediate reply is noticed.
    // Both callbacks hold copies of `arrived` that complete the same task.
    whileWaiting.Add(lastWeek->OnTop100Updated, this, [arrived] { arrived.TrySetResult(); });
    // The timer is not cancelled when the lists come first. If they arrive after 2 seconds, the
    // timer still fires at 5, and TrySetResult then changes nothing, where a plain set would be an
    // error.
    Runtime::Delay(LastWeeksListsTimeout).Callback([arrived](const Task<>&) { arrived.TrySetResult(); });
    requests->SendPreviousWeekLeaderboard(Top25Controller::WeeklyLists);
    co_await arrived.GetTask();
}

// Coming from a game with inRoom set gives LobbyAfterGame; coming from the menu with neither flag
// gives MainAfterReconnect. Any other context gives MainFirstEnter whatever the flags say, and
// that value is what makes AnnounceArrival wait for the lists.
CampaignShowLocation MenuContext::ArrivalLocation(ContextType previous, bool inRoom, bool inVured)
{
    using enum CampaignShowLocation;
    switch (previous) {
    // The room is tested before the timed mode, in the same order as in Start.
    case ContextType::Game: return inRoom ? LobbyAfterGame : inVured ? RiskyLobbyAfterGame : MainAfterGame;
    case ContextType::Menu:
        return inRoom ? LobbyAfterReconnect : inVured ? RiskyLobbyAfterReconnect : MainAfterReconnect;
    default: return MainFirstEnter;
    }
}

bool MenuContext::ReturnsToRoom() const
{
    // Each of the three is needed for the decision, so if one is missing the player stays on the
    // main screen.
    const auto session = ServiceLocator->Get<ISessionService>();
    const auto room = ServiceLocator->Get<CurrentRoomModel>();
    const auto user = ServiceLocator->Get<UserModel>();
    if (!session || !room || !user || session->LobbyBeforeGame() != LobbyState::Default || !room->IsInLobby())
        return false;
    // A player whose chips left the room's limits at the table goes back to the main screen.
    const std::int64_t chips = user->Chips();
    // Both limits are inclusive, and a MaxChips of -1 means no upper limit. With limits of 1000
    // and 5000, a player holding 5000 returns to the room, while 999 or 5001 leads to the main
    // screen.
    return chips >= room->MinChips && (room->MaxChips == -1 || chips <= room->MaxChips);
}

} // namespace Quadrel::Core
