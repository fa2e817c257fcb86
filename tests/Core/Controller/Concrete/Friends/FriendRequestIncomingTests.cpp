/*
 * Checks how incoming friend requests queue behind a popup that shows one at a time. Arrives puts
 * a request into a real FriendsManager, the controller fills the fake view, and Answer presses a
 * button through the view's listener. The replies end up in RecordingRequests and the tracking in
 * RecordedTracks. A waiting request is brought up by the next arrival and not by the answer, so
 * the order of Arrives and Answer calls decides what is seen.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Friends/FriendRequestIncomingController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeRequestView final : public FakeView, public IFriendRequestIncomingPopupView
{
public:
    void FillView(const std::string& userName, std::int64_t chip, const std::string&) override
    {
        // One entry is added per fill, with the chips as plain digits: 1'234'567 from player1
        // becomes "player1 1234567".
        Filled.push_back(userName + " " + std::to_string(chip));
    }
    void SetListener(Handle<IFriendRequestIncomingListener> listener) override { Listener = std::move(listener); }

    Handle<IFriendRequestIncomingListener> Listener;
    std::vector<std::string> Filled;
};

class TableContext final : public BaseContext
{
public:
    explicit TableContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IFriendRequestIncomingController>(
            New<FriendRequestIncomingController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class FriendRequestIncomingTest : public ShellTest
{
protected:
    // The view maker and the services must be in place before the context, whose constructor
    // builds the controller.
    FriendRequestIncomingTest()
    {
        MasterBound->Add<IFriendsManager>(Friends);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<UserModel>(New<UserModel>());
        Views->Makers[ViewName::FriendInComingPopup] = [] { return New<FakeRequestView>(); };
        Context = New<TableContext>(BoundTo(ContextInitializerType::Game));
    }
    ~FriendRequestIncomingTest() override { Context->Dispose(); }

    // Goes through the manager and not straight to the controller, so the manager's own waiting
    // list is part of what is tested. The name is derived from the id: 7 becomes "player7".
    void Arrives(std::int64_t uid, std::int64_t chips)
    {
        auto request = std::make_shared<FriendModel>();
        request->UserId = uid;
        request->Name = "player" + std::to_string(uid);
        request->Chips = chips;
        Friends->AddIncomingFriendRequest(std::move(request));
        Settle();
    }
    // The view is reused after a hide, which is why its Filled list grows over several requests.
    std::shared_ptr<FakeRequestView> View() const
    {
        return Views->Last<FakeRequestView>(ViewName::FriendInComingPopup);
    }
    // Does not look at Shown first, so it can also press a button on a popup that is already
    // hidden. A view must have been created before the first call.
    void Answer(bool accepted)
    {
        View()->Listener.Lock()->OnButtonPressed(accepted);
        Settle();
    }
    bool Shown() const { return Context->IsOpen<FriendRequestIncomingController>(); }

    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    // Takes Requests in its initialiser, so it has to stay declared after it; members are
    // initialised in order of declaration.
    std::shared_ptr<FriendsManager> Friends =
        New<FriendsManager>(FriendsManager::Services{.Prefs = std::make_shared<MemoryPrefs>(), .Requests = Requests});
    std::shared_ptr<TableContext> Context;
};

TEST_F(FriendRequestIncomingTest, ARequestThatCameWhileOneWasShownWaitsForTheNextArrivalAndComesFirst)
{
    Arrives(1, 1'234'567);
    Arrives(2, 10);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->Filled, std::vector<std::string>{"player1 1234567"});

    // The answer hides the popup; the waiting request is not put to the player at once.
    Answer(true);
    EXPECT_FALSE(Shown());
    AdvanceSeconds(5);
    EXPECT_FALSE(Shown());

    // The next arrival brings the oldest waiting request first, and the new one waits behind it.
    Arrives(3, 20);
    EXPECT_TRUE(Shown());
    Answer(false);
    EXPECT_FALSE(Shown());
    // Request 3 has been waiting since the popup showed 2, so this arrival brings up 3 and leaves
    // 4 behind it. That is why player4 is missing from the list below.
    Arrives(4, 30);
    Answer(true);
    EXPECT_EQ(View()->Filled, (std::vector<std::string>{"player1 1234567", "player2 10", "player3 20"}));
    // The deny flag is the opposite of the answer: accepting 1 sends deny=False and refusing 2
    // sends deny=True.
    EXPECT_EQ(Requests->Sent,
              (std::vector<std::string>{"ApproveFriend uid=1 deny=False", "ApproveFriend uid=2 deny=True",
                                        "ApproveFriend uid=3 deny=False"}));
}

TEST_F(FriendRequestIncomingTest, AnAnsweredPopupComesBackForTheNextRequestAndTracksEachStep)
{
    Arrives(7, 5);
    Answer(false);
    EXPECT_FALSE(Shown());
    Answer(true); // a second press on the hidden popup sends nothing
    EXPECT_EQ(Requests->Sent.size(), 1U);

    Arrives(8, 6);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(View()->Filled.back(), "player8 6");
    // Two views and one rejection make three lines, so the second press on the hidden popup was
    // not tracked either.
    ASSERT_EQ(Tracks->Lines.size(), 3U);
    EXPECT_TRUE(Tracks->Lines[0].starts_with("view"));
    EXPECT_NE(Tracks->Lines[1].find("friend_request reject 7"), std::string::npos);
    EXPECT_TRUE(Tracks->Lines[2].starts_with("view"));
}

} // namespace
