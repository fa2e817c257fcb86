/*
 * Switches a real transition manager between the login and menu contexts and checks what the menu
 * does on arrival: which popups and controllers it opens, which stored state it reads and when it
 * reports the arrival to the campaigns. The fixture binds the user, the transition manager and the
 * popup manager into the master locator, and a test adds the further services it needs there
 * before its first switch. Every switch is followed by Settle, so the checks look at the context
 * that was reached and not at one still being entered.
 */
#include "Core/Contexts/LoginContext.h"
#include "Core/Contexts/MenuContext.h"
#include "Core/Contexts/TransitionManager.h"
#include "Core/Controller/Concrete/Game/InfoBar/InfoBarController.h"
#include "Core/Controller/Concrete/Lobby/LobbyController.h"
#include "Core/Controller/Popup/BasicPopupManager.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedArrivals.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Service/Timing/TweenTimingManager.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class MenuContextTest : public ShellTest
{
protected:
    MenuContextTest()
    {
        MasterBound->Add<UserModel>(_user);
        MasterBound->Add<ITransitionManager>(_transitions);
        MasterBound->Add<IBasicPopupManager>(_popups);
        // The manager gets the locator only after the three bindings above are in place, so a
        // context it builds later can look them up.
        _transitions->Initialize(MasterLocator);
    }

    // These initializers run before the constructor's body, which can therefore bind them;
    // MasterBound belongs to the base class and already exists when the popup manager takes it.
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<TransitionManager> _transitions = New<TransitionManager>();
    std::shared_ptr<BasicPopupManager> _popups = New<BasicPopupManager>(MasterBound);
};

TEST_F(MenuContextTest, TheLoginScreenIgnoresTheGameServerConnection)
{
    _transitions->Switch(ContextInitializerType::Login, false);
    Settle();
    ASSERT_TRUE(As<LoginContext>(_transitions->CurrentContext()));
    // Both signals are raised, since either one could open a popup if the login context listened
    // to it.
    Remote->Disconnected.Raise();
    Remote->ConnectionFailed.Raise();
    Settle();
    EXPECT_EQ(_popups->Count(), 0u);

    _transitions->Switch(ContextInitializerType::Menu, false);
    Settle();
    ASSERT_TRUE(As<MenuContext>(_transitions->CurrentContext()));
    Remote->Disconnected.Raise();
    Settle();
    // The popup manager is shared by both contexts, so a count of one also shows that the signals
    // raised during the login left nothing behind.
    EXPECT_EQ(_popups->Count(), 1u) << "the menu shows the disconnected popup";
}

TEST_F(MenuContextTest, BackFromATableTheMenuReopensTheRoomWhileTheChipsStillFitIt)
{
    const auto session = New<SessionService>(New<MemoryPrefs>(), _user);
    const auto room = New<CurrentRoomModel>();
    MasterBound->Add<ISessionService>(session);
    MasterBound->Add<CurrentRoomModel>(room);
    const auto requests = New<RecordingRequests>();
    MasterBound->Add<ActiveGameModel>(New<ActiveGameModel>());
    MasterBound->Add<IRequestService>(requests);
    MasterBound->Add<IRoomsService>(New<RoomsService>(requests, Remote, New<TweenTimingManager>(), _user));
    RoomModel amateur;
    amateur.Id = 3;
    amateur.MinChips = 1'000;
    amateur.MaxChips = 50'000;
    room->FillRoomData(&amateur);
    // This mark tells the menu that the player left for the game from a room's lobby; without it
    // there would be nothing to reopen.
    session->SetLobbyBeforeGame(LobbyState::Default);

    struct Case
    {
        std::int64_t Chips;
        bool Room;
    };
    // The room takes 1,000 to 50,000 chips: 20,000 fits, 999 is one short of the minimum and
    // 50,001 is one above the maximum. From the second case on, the switch leads from one menu to
    // the next.
    for (const Case& c : {Case{20'000, true}, Case{999, false}, Case{50'001, false}}) {
        _user->SetChips(c.Chips);
        _transitions->Switch(ContextInitializerType::Menu, false);
        Settle();
        const auto menu = As<MenuContext>(_transitions->CurrentContext());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->IsOpen<LobbyController>(), c.Room) << c.Chips;
        // A fitting room leaves the mark as it was, while a room that no longer fits makes the
        // menu clear it to None.
        EXPECT_EQ(session->LobbyBeforeGame(), c.Room ? LobbyState::Default : LobbyState::None) << c.Chips;
        // A case that did not fit has cleared the mark, so it is set again for the next one.
        session->SetLobbyBeforeGame(LobbyState::Default);
    }
}

TEST_F(MenuContextTest, TheMenuLoadsTodaysGameCountOfTheSignedInPlayer)
{
    const auto prefs = New<MemoryPrefs>();
    _user->UserId = "7";
    prefs->SetInt("7_PlayedGameCountInTodayKey", 3);
    // The count belongs to a day, so the time of the first game is stored as now to make the 3
    // count for today. Both keys start with the user's id.
    prefs->SetLong("7_FirstPlayedGameTimeInTodayKey", DateTime::Now().ToUnixSeconds());
    const auto session = New<SessionService>(prefs, _user);
    MasterBound->Add<ISessionService>(session);
    // Creating the session does not read the stored count, so the 3 found below must come from
    // entering the menu.
    ASSERT_EQ(session->PlayedGameCountInToday(), 0);

    _transitions->Switch(ContextInitializerType::Menu, false);
    Settle();
    EXPECT_EQ(session->PlayedGameCountInToday(), 3);
}

TEST_F(MenuContextTest, TheMenuShowsTheInfoBarBehindItsScreensSoTheBackKeyStaysWithThem)
{
    _transitions->Switch(ContextInitializerType::Menu, false);
    Settle();
    const auto menu = As<MenuContext>(_transitions->CurrentContext());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsOpen<InfoBarController>()) << "alerts such as a slow connection show in the lobby too";
    // Calling front() on an empty list is undefined, so the test stops here if no controller is
    // active.
    ASSERT_FALSE(menu->ActiveControllers().empty());
    EXPECT_FALSE(As<InfoBarController>(menu->ActiveControllers().front()));
}

// The two flags say which screen the menu lands on: the first stands for the lobby, the second for
// the risky lobby, and neither for the main screen. Coming from the menu itself counts as a
// reconnect.
TEST(MenuArrival, IsNamedByTheContextThePlayerCameFromAndTheScreenHeLandsOn)
{
    using enum CampaignShowLocation;
    EXPECT_EQ(MenuContext::ArrivalLocation(ContextType::Login, false, false), MainFirstEnter);
    EXPECT_EQ(MenuContext::ArrivalLocation(ContextType::Game, true, false), LobbyAfterGame);
    EXPECT_EQ(MenuContext::ArrivalLocation(ContextType::Game, false, true), RiskyLobbyAfterGame);
    EXPECT_EQ(MenuContext::ArrivalLocation(ContextType::Game, false, false), MainAfterGame);
    EXPECT_EQ(MenuContext::ArrivalLocation(ContextType::Menu, true, false), LobbyAfterReconnect);
    EXPECT_EQ(MenuContext::ArrivalLocation(ContextType::Menu, false, false), MainAfterReconnect);
}

TEST_F(MenuContextTest, TheArrivalAfterSignInWaitsForLastWeeksListsWhenTheyAreDueAndNoLonger)
{
    const auto arrivals = New<RecordedArrivals>();
    const auto lastWeek = New<PreviousTop25Model>();
    const auto requests = New<RecordingRequests>();
    MasterBound->Add<ICampaignService>(arrivals);
    MasterBound->Add<PreviousTop25Model>(lastWeek);
    MasterBound->Add<IRequestService>(requests);
    MasterBound->Add<IPrefs>(std::make_shared<MemoryPrefs>());
    MasterBound->Add<CurrentRoomModel>(New<CurrentRoomModel>());
    MasterBound->Add<ActiveGameModel>(New<ActiveGameModel>());
    MasterBound->Add<IRoomsService>(New<RoomsService>(requests, Remote, New<TweenTimingManager>(), _user));
    _user->UserId = "42";
    // The first round ends the wait by delivering the lists, the second by letting the timeout run
    // out. Both must report the same arrival.
    for (const bool listsCome : {true, false}) {
        // Both records are emptied so that the exact comparisons below see this round alone.
        arrivals->Entered.clear();
        requests->Sent.clear();
        // Passing through the login makes the next menu a first entry again; a switch from menu to
        // menu would be named a reconnect.
        _transitions->Switch(ContextInitializerType::Login, false);
        Settle();
        _transitions->Switch(ContextInitializerType::Menu, false);
        Settle();
        // The whole list is compared, so a second request would fail the test too. The second
        // round expects the request again although the first one has already updated the model.
        EXPECT_EQ(requests->Sent, std::vector<std::string>{"PreviousWeekLeaderboard"});
        EXPECT_TRUE(arrivals->Entered.empty()) << "the winners need last week's lists first";
        // The update itself ends the wait, even when it carries null lists.
        if (listsCome)
            lastWeek->UpdateValues(nullptr, nullptr, nullptr, 0);
        else
            AdvanceSeconds(MenuContext::LastWeeksListsTimeout.TotalSeconds());
        Settle();
        EXPECT_EQ(arrivals->Entered, std::vector{CampaignShowLocation::MainFirstEnter}) << listsCome;
    }
}

} // namespace
