/*
 * Checks the service that fetches player profiles and the builder that turns a profile into button
 * states and picture data for the profile view. In the service tests GetProfile records one
 * outgoing line, ReceiveProfile plays the server's reply, and the task handed out earlier shows
 * how the request ended. Cache age and time-outs depend on time that the tests move by hand, so
 * the order of advancing, replying and asking matters. The builder tests change the shared user,
 * table and friends models first and then build, because the button states follow from those
 * models.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Profile/ProfileService.h"
#include "Core/Service/Profile/ProfileViewData.h"
#include "Core/Service/Profile/ProfileViewDataBuilder.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// The default name holds a non-ASCII letter, so the name check in the first test also covers that
// such text comes through unchanged.
UserProfile Profile(std::int64_t uid, std::string name = "Ayşe")
{
    return UserProfile{.Uid = uid, .Name = std::move(name), .Level = 4, .Chips = 12500};
}

// The loading controller, the second service argument, is null here, so the tests on this service
// ask without an overlay by passing false. The overlay test makes its own service over the same
// requests, timing and remote layer.
class ProfileServiceTest : public LoopTest
{
protected:
    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    std::shared_ptr<FakeRemoteLayer> _remote = New<FakeRemoteLayer>();
    std::shared_ptr<TweenTimingManager> _timing = New<TweenTimingManager>();
    std::shared_ptr<ProfileService> _profiles = New<ProfileService>(_requests, nullptr, _timing, _remote);
};

TEST_F(ProfileServiceTest, ConcurrentRequestsShareOneMessage)
{
    // The second call comes while the first is unanswered, so it must return an equal task and add
    // no line of its own. One reply then completes the shared task.
    const auto first = _profiles->GetProfile(9, false);
    EXPECT_EQ(_profiles->GetProfile(9, false), first);
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"FetchUserProfile uid=9"});
    _profiles->ReceiveProfile(Profile(9));
    EXPECT_EQ(first.Result().Name, "Ayşe");
    EXPECT_EQ(_profiles->LastRequestedUid(), 9);
}

TEST_F(ProfileServiceTest, ProfilesAreKeptForThirtySeconds)
{
    _profiles->GetProfile(9, false);
    _profiles->ReceiveProfile(Profile(9));
    // Take empties the record, so the checks below see just the lines sent after this point.
    _requests->Take();
    _clock->Advance(TimeSpan::FromSeconds(29.9));
    EXPECT_TRUE(_profiles->GetProfile(9, false).IsSucceeded());
    EXPECT_TRUE(_requests->Take().empty());
    // 29.9 s and 0.1 s make exactly 30 s, and at that age the entry already counts as stale: the
    // limit itself is no longer inside the cache time.
    _clock->Advance(TimeSpan::FromSeconds(0.1));
    EXPECT_FALSE(_profiles->GetProfile(9, false).IsCompleted());
    EXPECT_EQ(_requests->Take().size(), 1u);

    // Nobody asked for uid 4, and the request for 9 is still open. The next call finds the stored
    // profile at once and reads its result without waiting.
    _profiles->ReceiveProfile(Profile(4, "unasked"));
    EXPECT_EQ(_profiles->GetProfile(4, false).Result().Name, "unasked") << "an unasked reply refreshes the cache";
}

TEST_F(ProfileServiceTest, ALostReplyEndsTheRequestSoThatTheNextIsSent)
{
    const auto lost = _profiles->GetProfile(9, false);
    // A reply with uid 0 matches no request, so the one for 9 stays open until its time-out of 15
    // s: still pending at 14.9 s, cancelled at 15.1 s.
    _profiles->ReceiveProfile(Profile(0));
    AdvanceSeconds(14.9);
    EXPECT_FALSE(lost.IsCompleted());
    AdvanceSeconds(0.2);
    EXPECT_TRUE(lost.IsCanceled());
    EXPECT_FALSE(_profiles->GetProfile(9, false).IsCompleted());
    // Two equal lines: the first belongs to the request that timed out, the second to the call
    // just above, which could not join a request that had ended.
    EXPECT_EQ(_requests->Take(), (std::vector<std::string>{"FetchUserProfile uid=9", "FetchUserProfile uid=9"}));

    // This joins the request left open by the check above. A disconnect cancels it at once,
    // without waiting for the time-out, and the uid can be asked for again.
    const auto dropped = _profiles->GetProfile(9, false);
    _remote->Disconnected.Raise();
    EXPECT_TRUE(dropped.IsCanceled());
    const auto again = _profiles->GetProfile(9, false);
    EXPECT_FALSE(again.IsCompleted());
    _profiles->ReceiveProfile(Profile(9));
    AdvanceSeconds(20);
    EXPECT_TRUE(again.IsSucceeded()) << "the time-out of an answered request does nothing";
}

TEST_F(ProfileServiceTest, ARequestThatEndsWithoutItsProfileTakesItsOverlayDown)
{
    // Both ways of showing log the same word, so the test does not depend on which one the service
    // uses. The time-out callback is dropped, so a "hide" in the log can come only from a call to
    // Hide.
    class RecordingLoading final : public ILoadingController
    {
    public:
        void Show() override { Log.push_back("show"); }
        void Hide() override { Log.push_back("hide"); }
        bool IsActive() const override { return false; }
        void ShowWithTimeout(int, std::function<void()>) override { Log.push_back("show"); }
        std::vector<std::string> Log;
    };
    const auto loading = New<RecordingLoading>();
    const auto profiles = New<ProfileService>(_requests, loading, _timing, _remote);

    const auto lost = profiles->GetProfile(9, true);
    AdvanceSeconds(15.1);
    ASSERT_TRUE(lost.IsCanceled());
    const auto dropped = profiles->GetProfile(9, true);
    _remote->Disconnected.Raise();
    ASSERT_TRUE(dropped.IsCanceled());
    // With no request open, this second disconnect must not hide the overlay again. The log stays
    // at two pairs, one for the time-out and one for the first disconnect.
    _remote->Disconnected.Raise();
    EXPECT_EQ(loading->Log, (std::vector<std::string>{"show", "hide", "show", "hide"}));
}

TEST_F(ProfileServiceTest, ClearEmptiesTheCacheAndCancelsRequests)
{
    _profiles->GetProfile(9, false);
    _profiles->ReceiveProfile(Profile(9));
    // At the time of Clear, uid 9 is cached and uid 5 is still waiting, so one call covers both
    // duties. The Take below drops the lines of these two, and the single line counted at the end
    // is the new request for 9.
    const auto pending = _profiles->GetProfile(5, false);
    _profiles->Clear();
    EXPECT_TRUE(pending.IsCanceled());
    _requests->Take();
    EXPECT_FALSE(_profiles->GetProfile(9, false).IsCompleted());
    EXPECT_EQ(_requests->Take().size(), 1u);
}

// The viewer is user 1 at table 3. The builder is declared last because members are made in
// declaration order and it takes the four before it. The constructor body and the tests change the
// models after that, and the builder sees the changes through the shared pointers.
class ProfileViewDataTest : public PlatformTest
{
protected:
    ProfileViewDataTest()
    {
        _user->UserId = "1";
        _table->CurrentTableId = 3;
    }

    ProfileViewData Build(std::int64_t uid) { return _builder.Build(Profile(uid), ProfileDataBuildType::Classic); }

    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<ActiveGameModel> _table = New<ActiveGameModel>();
    std::shared_ptr<FriendsManager> _friends = New<FriendsManager>(FriendsManager::Services{New<MemoryPrefs>()});
    std::shared_ptr<FacebookService> _facebook =
        New<FacebookService>(New<ScriptedSocialNetworkSdk>(), New<MemoryPrefs>(),
                             FacebookService::Options{.GraphUrl = "https://graph.test"});
    ProfileViewDataBuilder _builder{_facebook, _friends, _table, _user};
};

TEST_F(ProfileViewDataTest, FriendshipDecidesTheAddAndRemoveButtons)
{
    // Friend 5 can be removed, while friend 6, with FType 0, can be neither removed nor added.
    // User 7 is a stranger and can be added; user 1 is the viewer, who cannot add himself.
    _friends->SetFriends({std::make_shared<FriendModel>(FriendModel{.UserId = 5, .FType = 1}),
                          std::make_shared<FriendModel>(FriendModel{.UserId = 6, .FType = 0})});
    EXPECT_TRUE(Build(5).IsRemoveButtonInteractable());
    EXPECT_FALSE(Build(5).IsAddFriendButtonInteractable());
    EXPECT_FALSE(Build(6).IsRemoveButtonInteractable()) << "a social-network friend";
    EXPECT_FALSE(Build(6).IsAddFriendButtonInteractable());
    EXPECT_TRUE(Build(7).IsAddFriendButtonInteractable());
    EXPECT_FALSE(Build(1).IsAddFriendButtonInteractable());
    EXPECT_TRUE(Build(1).IsMe);
    EXPECT_EQ(Build(7).PpUrl, _facebook->GetProfilePictureUrl("7", 128, 128));
    EXPECT_FALSE(Build(7).PpUrl.empty());
    // A negative uid marks a guest: no Facebook user and an empty picture address, where uid 7
    // gets the address for a 128 by 128 picture.
    const auto guest = Build(-7);
    EXPECT_FALSE(guest.IsFbUser);
    EXPECT_EQ(guest.PpUrl, "");
}

TEST_F(ProfileViewDataTest, GiftsGoOnlyFromASeatAtAnOrdinaryTable)
{
    EXPECT_TRUE(Build(7).IsSendGiftButtonInteractable());
    auto spectator = std::make_shared<TablePlayer>();
    // User 8 is the one the gift would go to, and being listed among the spectators is enough to
    // refuse it.
    spectator->UserId = 8;
    _table->InitSpectators(std::vector{spectator});
    EXPECT_FALSE(Build(8).IsSendGiftButtonInteractable());
    // The receiver stays user 7, who could be given a gift before the loop, so the game mode alone
    // accounts for each refusal.
    for (const auto mode : {ActiveGameModel::GameMode::Vured, ActiveGameModel::GameMode::ContinuousPlay,
                            ActiveGameModel::GameMode::WatchPlay}) {
        _table->GameType = mode;
        EXPECT_FALSE(Build(7).IsSendGiftButtonInteractable()) << EnumName(mode);
    }
    _friends->UpdateBlockStatus("9", true);
    // The mode goes back to the default so that the block on user 9 is the one thing left that can
    // refuse the gift.
    _table->GameType = ActiveGameModel::GameMode::Default;
    EXPECT_FALSE(Build(9).CanISendGift());
    // The builder remembers the type of its latest build. The check before this one built as
    // Classic, so BuildType must have changed to Gift.
    EXPECT_EQ(_builder.Build(Profile(9), ProfileDataBuildType::Gift).IsGift, true);
    EXPECT_EQ(_builder.BuildType(), ProfileDataBuildType::Gift);
}

} // namespace
