/*
 * Signs one user in, leaves requests pending, switches to the login context and signs in a second
 * user, to prove that nothing of the first remains. The services are built from the same locator
 * the contexts use, so the switch reaches them as well as the user, room and tracking models. A
 * leftover pending request would show up as a missing message, because the services share a
 * request in flight instead of sending it again.
 */
#include "Core/Contexts/ContextFixture.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Profile/ProfileService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Gives the tracking service an open page with a name, so its active path has something to lose at
// sign-out.
class NamedPage final : public ITrackable
{
public:
    std::string TrackingName() const override { return "lobby"; }
};

/// The user's models and services as the composition root registers them, each built from the locator.
class SignOutTest : public ContextTest
{
protected:
    // The preferences, requests and timing go into the locator first because the services below
    // are built from it. The connection is raised last, when the services exist to hear it.
    SignOutTest()
    {
        MasterBound->Add<IPrefs>(_prefs);
        MasterBound->Add<IRequestService>(_requests);
        MasterBound->Add<ITimingManager>(New<TweenTimingManager>());
        _rooms = New<RoomsService>(*MasterBound);
        _friends = New<FriendsManager>(*MasterBound);
        _profiles = New<ProfileService>(*MasterBound);
        _session = New<SessionService>(*MasterBound);
        MasterBound->Add<CurrentRoomModel>(_room);
        MasterBound->Add<IRoomsService>(_rooms);
        MasterBound->Add<IFriendsManager>(_friends);
        MasterBound->Add<IProfileService>(_profiles);
        MasterBound->Add<ISessionService>(_session);
        MasterBound->Add<ILocalTrackingService>(_tracking);
        PlayCurtainByItself();
        Remote->Connected.Raise();
    }

    // Enters the menu, then fills the user, one room and one friend as a server would. The room
    // has the single range 100 to 1000, so a join asks for it whether the user has 5000 chips or
    // 800.
    void SignIn(const std::string& userId, std::int64_t chips)
    {
        Transitions->Switch(ContextInitializerType::Menu, false);
        Settle();
        User->UserId = userId;
        User->Authenticate("user" + userId, 0, 0, 10, chips, 3, "Acemi", 10, 5, 2, 601, 4, 0, 100);
        auto room = New<RoomModel>();
        room->Id = 3;
        room->CanJoin = true;
        room->FilterOptions = std::make_shared<TableFilterOptions>(std::vector<BetRange>{{100, 1000}});
        _rooms->SetRooms({room});
        _room->FillRoomData(room.get());
        _friends->SetFriends({std::make_shared<FriendModel>(FriendModel{.UserId = 77})});
    }

    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    std::shared_ptr<CurrentRoomModel> _room = New<CurrentRoomModel>();
    std::shared_ptr<LocalTrackingService> _tracking = New<LocalTrackingService>();
    std::shared_ptr<NamedPage> _page = New<NamedPage>();
    // These four stay null until the constructor body, since the locator must be filled before
    // they can be built.
    std::shared_ptr<RoomsService> _rooms;
    std::shared_ptr<FriendsManager> _friends;
    std::shared_ptr<ProfileService> _profiles;
    std::shared_ptr<SessionService> _session;
};

TEST_F(SignOutTest, TheNextUserFindsNothingOfTheFirstAndNoRequestInTheWay)
{
    SignIn("11", 5000);
    _tracking->PageOpened(_page);
    const auto join = _rooms->JoinRoom(3);
    const auto cards = _rooms->RequestRoomCardInfo(false);
    const auto friends = _friends->RequestFriendsList(true);
    const auto profile = _profiles->GetProfile(99, false);
    // Discards the first user's messages, so the final check sees only those of the second.
    _requests->Take();

    // Entering the login context is the sign-out under test; no service is cleared by hand.
    Transitions->Switch(ContextInitializerType::Login, false);
    Settle();
    // The tasks have different result types, and converting them to Task<> lets one loop check
    // them all.
    for (const Task<>& pending : std::vector<Task<>>{join, cards, friends, profile})
        EXPECT_TRUE(pending.IsCanceled());
    EXPECT_FALSE(User->UserId);
    EXPECT_EQ(User->Chips(), 0);
    EXPECT_FALSE(_room->IsInLobby());
    EXPECT_FALSE(_friends->HasAnyFriends());
    EXPECT_EQ(_tracking->GetActivePath(5), "");

    SignIn("22", 800);
    // Asks for the same room, list and profile as the first user did, so a request wrongly kept
    // from before would be reused and its message missing below.
    EXPECT_FALSE(_rooms->JoinRoom(3).IsCompleted());
    EXPECT_FALSE(_friends->RequestFriendsList(true).IsCompleted());
    EXPECT_FALSE(_profiles->GetProfile(99, false).IsCompleted());
    EXPECT_EQ(_requests->Take(),
              (std::vector<std::string>{"JoinRoom room=3 min=100 max=1000", "FriendsList", "FetchUserProfile uid=99"}))
        << "every request of the second user goes out";
    EXPECT_EQ(User->Username, "user22");
}

} // namespace
