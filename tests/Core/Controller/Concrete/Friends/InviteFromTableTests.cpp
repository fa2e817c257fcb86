/*
 * Covers invitations to a table as they reach a player in the menu: waiting in line, being
 * dismissed, joining, timing out and being dropped. Arrives adds to the real InviteFromTableQueue,
 * and the controller takes invitations from it and fills the fake view. The tests answer through
 * the view's listener. Acceptances are read from the recorded requests and rejections from the
 * tracking lines, while raising the game's init event or advancing the clock decides how a join
 * ends.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Friends/InviteFromTableController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Session/SessionService.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeInvitationView final : public FakeView, public IInviteFromTableView
{
public:
    void FillView(const std::optional<InviteFromTableModel>& model) override
    {
        // Records the inviter's id, or 0 when the controller passes no invitation. Test inviters
        // therefore use ids other than 0.
        Filled.push_back(model ? model->InviterUid : 0);
    }
    void SetListener(Handle<IInviteFromTableListener> listener) override { Listener = std::move(listener); }

    Handle<IInviteFromTableListener> Listener;
    std::vector<std::int64_t> Filled;
};

// Carries the invitation controller alone; disposing this context plays the part of leaving the
// menu.
class LobbyContext final : public BaseContext
{
public:
    explicit LobbyContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IInviteFromTableController>(New<InviteFromTableController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class InviteFromTableTest : public ShellTest
{
protected:
    InviteFromTableTest()
    {
        MasterBound->Add<InviteFromTableQueue>(Queue);
        MasterBound->Add<IFriendsManager>(Friends);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<CurrentRoomModel>(New<CurrentRoomModel>());
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<ISessionService>(Session);
        // Invitations are shown in the Default lobby state and held back in None, so the fixture
        // starts in the state that lets them through.
        Session->SetLobbyState(LobbyState::Default);
        Views->Makers[ViewName::InviteComingPopup] = [] { return New<FakeInvitationView>(); };
        Context = New<LobbyContext>(BoundTo(ContextInitializerType::Menu));
    }
    ~InviteFromTableTest() override { Context->Dispose(); }

    // Only the inviter varies; the cost, safe amount and player count are fixed, as the tests tell
    // invitations apart by id.
    void Arrives(std::int64_t inviter)
    {
        Queue->Add({.InviterUid = inviter, .GameCost = 500, .GameSafe = 2'000, .MaxPlayerCount = 4});
        Settle();
    }
    std::shared_ptr<FakeInvitationView> View() const
    {
        return Views->Last<FakeInvitationView>(ViewName::InviteComingPopup);
    }
    // Presses close on the latest view, so an invitation must have been shown before.
    void Close()
    {
        View()->Listener.Lock()->OnClosePressed();
        Settle();
    }
    bool Shown() const { return Context->IsOpen<InviteFromTableController>(); }
    // Counts the tracking lines that contain the text, so other lines tracked along the way do not
    // disturb the result.
    long Rejections() const
    {
        return std::ranges::count_if(Tracks->Lines,
                                     [](const std::string& line) { return line.find("invite_reject") != line.npos; });
    }

    std::shared_ptr<InviteFromTableQueue> Queue = New<InviteFromTableQueue>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<MemoryPrefs> Prefs = std::make_shared<MemoryPrefs>();
    std::shared_ptr<SessionService> Session = New<SessionService>(Prefs, User);
    // Uses Prefs and Requests, and so has to be declared after both.
    std::shared_ptr<FriendsManager> Friends =
        New<FriendsManager>(FriendsManager::Services{.Prefs = Prefs, .Requests = Requests});
    std::shared_ptr<LobbyContext> Context;
};

TEST_F(InviteFromTableTest, InvitationsComeOneAfterAnotherAndOnlyTheLastDismissalIsARejection)
{
    Arrives(1);
    Arrives(2);
    Arrives(3);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->Filled, std::vector<std::int64_t>{1});
    // The first close moves from invitation 1 to 2 and the second from 2 to 3, so the popup is
    // still open. With nothing left in line, the third close hides it and counts as the rejection.
    Close();
    Close();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(View()->Filled, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(Rejections(), 0);
    Close();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Rejections(), 1);
}

TEST_F(InviteFromTableTest, AnInvitationOutsideTheTableListWaitsForTheNextOne)
{
    Session->SetLobbyState(LobbyState::None);
    Arrives(1);
    EXPECT_FALSE(Shown());
    Session->SetLobbyState(LobbyState::Default);
    // The second arrival makes the controller look at the queue again, and the older invitation
    // comes out first: the view shows 1, not 2.
    Arrives(2);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->Filled, std::vector<std::int64_t>{1});
}

TEST_F(InviteFromTableTest, JoiningSendsTheAcceptanceAndTheReadyTableClosesThePopup)
{
    Arrives(5);
    // Settle is left out here so that the request and the loading overlay are checked while the
    // join is still under way.
    View()->Listener.Lock()->OnAcceptPressed();
    EXPECT_EQ(Requests->Sent, std::vector<std::string>{"AcceptTableInvitation"});
    EXPECT_EQ(Game->SourceValue, "room_invite");
    EXPECT_TRUE(Loading->IsActive());
    // Plays the server's part: the table is ready, which closes the popup and lifts the overlay.
    Game->OnGameInitCompleted.Raise(ActiveGameModel::GameMode::Default);
    Settle();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Loading->IsActive());
    // Joined: nothing more is shown in this menu.
    Arrives(6);
    EXPECT_FALSE(Shown());
}

TEST_F(InviteFromTableTest, ATableThatClosedBeforeTheJoinLetsTheNextInvitationShow)
{
    Arrives(5);
    View()->Listener.Lock()->OnAcceptPressed();
    // Half a second beyond the timeout puts the clock clearly past the limit, with no init event
    // raised in between.
    Advance(InviteFromTableController::JoinTimeout + TimeSpan::FromSeconds(0.5));
    Settle();
    ASSERT_EQ(Popups->Popups.size(), 1U);
    // The popup that explains the failed join has to be answered before invitation 6 arrives.
    // Unlike a successful join, a failed one leaves the controller ready to show the next.
    Popups->PressRight();
    Settle();
    EXPECT_FALSE(Shown());
    Arrives(6);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(View()->Filled.back(), 6);
}

TEST_F(InviteFromTableTest, InvitationsStillWaitingAreDroppedWithTheMenu)
{
    Arrives(1);
    Arrives(2);
    // The fixture's destructor disposes the context once more, so Dispose has to tolerate a second
    // call.
    Context->Dispose();
    EXPECT_TRUE(Queue->IsEmpty());
    // Starts with 9 so that the last check can show that a failed TryGetCurrentInvitation leaves
    // the caller's model untouched.
    InviteFromTableModel none{.InviterUid = 9};
    EXPECT_FALSE(Queue->TryGetCurrentInvitation(none));
    EXPECT_EQ(none.InviterUid, 9);
}

} // namespace
