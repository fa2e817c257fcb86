/*
 * Tests the friends screen with real friend, session, partner and social network services over
 * faked edges. Open shows the screen, checks that it waits, and only then delivers the friend
 * list, which makes the controller fill the view. The tests read the rows from the fake view and
 * press its buttons through the listener. Gift calls land in AnsweredGiftChips, and results for
 * the player in the recorded popups and fly-ins.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Friends/FriendsController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Friends/IFriendGiftChipOperations.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Core/Service/Session/SessionService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// The web API's chip gifts, answered at once: friend 2 sent a gift of 500, which the server pays as 400.
class AnsweredGiftChips final : public IFriendGiftChipOperations
{
public:
    Task<std::optional<FriendGiftChipStatusModel>> FetchStatus() override
    {
        ++Fetches;
        // Friend 2 is the one in the collect list, so a row for 2 offers a collect while a row for
        // 3 offers a send. Both remaining counts are above zero, so the daily limits do not get in
        // the way.
        return Task<std::optional<FriendGiftChipStatusModel>>::FromResult(
            FriendGiftChipStatusModel{.RemainingSendCount = 5,
                                      .RemainingCollectCount = 5,
                                      .ChipSendAmountPerFriend = 500,
                                      .ChipCollectAmountPerFriend = 500,
                                      .CollectChipFromList = {2}});
    }
    Task<ErrorPtr> Send(std::string uids) override
    {
        Sent.push_back(uids);
        // A null error stands for success.
        return Task<ErrorPtr>::FromResult(nullptr);
    }
    Task<std::int64_t> Collect(std::string uids) override
    {
        Collected.push_back(uids);
        // Differs from the 500 in the status on purpose: the collect test can then tell the amount
        // promised in the row from the amount the server returned.
        return Task<std::int64_t>::FromResult(400);
    }

    int Fetches = 0;
    std::vector<std::string> Sent, Collected;
};

// The three ways of showing content all end in Record, so a test can compare one string to learn
// which of them the controller chose last.
class FakeFriendsView final : public FakeView, public IFriendsView
{
public:
    void SetListener(Handle<IFriendsListener> listener) override { Listener = std::move(listener); }
    void SetContext(bool) override {}
    void ShowFacebookUserContent(const std::vector<FriendInfoModel>& list) override { Record("list", list); }
    void ShowNoInGameFriendsAndPermissionContent() override { Record("permission", {}); }
    void ShowInGameFriendsAndPermissionContent(const std::vector<FriendInfoModel>& list) override
    {
        Record("list and permission", list);
    }
    void SetData(std::int64_t, FriendSortType) override {}

    // Replaces the rows and does not append, so Rows is always the latest list. References into
    // the old rows do not survive a refresh, and the permission screen leaves the list empty.
    void Record(std::string content, const std::vector<FriendInfoModel>& list)
    {
        Content = std::move(content);
        Rows = list;
        ++Refreshes;
    }
    Handle<IFriendsListener> Listener;
    std::string Content;
    std::vector<FriendInfoModel> Rows;
    int Refreshes = 0;
};

// Holds only the friends controller, so opening it brings in no other screen.
class MenuContextStandIn final : public BaseContext
{
public:
    explicit MenuContextStandIn(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<IFriendsController>(New<FriendsController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

FriendPtr Friend(std::int64_t uid, FriendStatus status)
{
    auto model = std::make_shared<FriendModel>();
    model->UserId = uid;
    model->Name = "friend " + std::to_string(uid);
    model->FriendStatus = status;
    return model;
}

class FriendsScreenTest : public ShellTest
{
protected:
    // Gift chips are switched on before the screen exists. The session's login type is left alone
    // here, and tests that depend on it set it before calling Open.
    FriendsScreenTest()
    {
        User->UserId = "-5";
        Partners->SetFriendGiftChipStatus(true);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IFriendsManager>(Friends);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<ITrackService>(New<RecordedTracks>());
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<ISessionService>(Session);
        MasterBound->Add<IFacebookService>(SocialNetwork);
        // Signed in to the social network, which answers, without the friend list's permission.
        Sdk->Token = ISocialNetworkSdk::AccessToken{
            .TokenString = "token", .UserId = "10001", .Permissions = {"public_profile"}};
        SocialNetwork->SetFacebookReachable(true);
        Views->Makers[ViewName::FriendsView] = [] { return New<FakeFriendsView>(); };
        Context = New<MenuContextStandIn>(BoundTo(ContextInitializerType::Menu));
    }
    // Disposes the controller while the services declared below are still alive.
    ~FriendsScreenTest() override { Context->Dispose(); }

    // The order matters: the screen is opened with no list delivered, so the loading overlay can
    // be observed, and SetFriends then ends the wait. A list set before opening would leave
    // nothing to wait for.
    void Open(FriendList friends)
    {
        Context->Open<IFriendsController>();
        Settle();
        EXPECT_TRUE(Loading->IsActive()) << "waits for the list under the overlay";
        Friends->SetFriends(std::move(friends));
        Settle();
    }
    std::shared_ptr<FakeFriendsView> View() const { return Views->Last<FakeFriendsView>(ViewName::FriendsView); }
    // Sets the day's count outright and does not add to it.
    void PlayGames(int count) { Session->SetPlayedGameCountInToday(count); }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<MemoryPrefs> Prefs = std::make_shared<MemoryPrefs>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<AnsweredGiftChips> GiftChips = New<AnsweredGiftChips>();
    std::shared_ptr<SessionService> Session = New<SessionService>(Prefs, User);
    std::shared_ptr<ScriptedSocialNetworkSdk> Sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<FacebookService> SocialNetwork = New<FacebookService>(Sdk, Prefs, FacebookService::Options{});
    std::shared_ptr<PartnerService> Partners = New<PartnerService>(PartnerService::Services{});
    // Built from five of the members above, so it must stay below them; otherwise it would copy
    // pointers that are not yet initialised. Prefs is the same object here as in Session and
    // SocialNetwork.
    std::shared_ptr<FriendsManager> Friends = New<FriendsManager>(FriendsManager::Services{
        .Prefs = Prefs, .Requests = Requests, .GiftChips = GiftChips, .Partner = Partners, .Session = Session});
    std::shared_ptr<MenuContextStandIn> Context;
};

TEST_F(FriendsScreenTest, AGuestSeesTheListWithTheDaysGiftsOnceTheListHasCome)
{
    Open({Friend(2, FriendStatus::Online), Friend(3, FriendStatus::PlayingGame)});
    ASSERT_TRUE(View());
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_EQ(View()->Content, "list");
    ASSERT_EQ(View()->Rows.size(), 2U);
    // Finds a row by id, so the test does not depend on how the list is sorted. It returns a copy
    // and expects the id to be present.
    const auto row = [&](std::int64_t uid) { return *std::ranges::find(View()->Rows, uid, &FriendInfoModel::Uid); };
    EXPECT_EQ(row(2).FriendGiftState, FriendGiftState::Collect);
    EXPECT_EQ(row(3).FriendGiftState, FriendGiftState::Send);
    EXPECT_TRUE(row(3).IsPlayerInTable());
}

TEST_F(FriendsScreenTest, GiftsWaitForThreeGamesInTheDay)
{
    Open({Friend(2, FriendStatus::Online)});
    // Two games are one short of the three required, so the press must end in a popup without
    // reaching Collect.
    PlayGames(2);
    View()->Listener.Lock()->OnCollectPressed(View()->Rows.at(0));
    Settle();
    EXPECT_TRUE(GiftChips->Collected.empty());
    ASSERT_EQ(Popups->Popups.size(), 1U);
}

TEST_F(FriendsScreenTest, ACollectFliesInTheAmountTheRowPromised)
{
    Open({Friend(2, FriendStatus::Online), Friend(3, FriendStatus::Online)});
    PlayGames(3);
    // Copied out of Rows because the collect may refresh the view, and the promised amount is
    // still needed afterwards.
    const FriendInfoModel collectable = *std::ranges::find(View()->Rows, 2, &FriendInfoModel::Uid);
    View()->Listener.Lock()->OnCollectPressed(collectable);
    Settle();
    EXPECT_EQ(GiftChips->Collected, std::vector<std::string>{"2"});
    ASSERT_EQ(FlyIns->Played.size(), 1U);
    // The chips that fly in follow the row. The next check makes sure that the row's amount is not
    // 400, since otherwise this one could not tell the two sources apart.
    EXPECT_EQ(FlyIns->Played[0].second, collectable.ChipAmountForCollect);
    EXPECT_NE(collectable.ChipAmountForCollect, 400);

    // The row for friend 3 is looked up again, as the view may have received a new list since the
    // collect.
    View()->Listener.Lock()->OnSendPressed(*std::ranges::find(View()->Rows, 3, &FriendInfoModel::Uid));
    Settle();
    EXPECT_EQ(GiftChips->Sent, std::vector<std::string>{"3"});
    EXPECT_FALSE(Loading->IsActive());
}

} // namespace

// The fixture's unnamed namespace is closed above, but its names stay visible until the end of
// this source file.
TEST_F(FriendsScreenTest, AGuestIsNeverAskedForTheSocialNetworksFriendListWhateverHisId)
{
    // An account's id is positive whether it is a guest's or not: how the player signed in decides.
    User->UserId = "1234";
    // Must come before Open, because the choice of content is made when the list arrives.
    Session->SetLastLoginType(LoginType::Guest);
    Open({Friend(2, FriendStatus::Online)});
    EXPECT_EQ(View()->Content, "list");
}

TEST_F(FriendsScreenTest, ASocialPlayerIsAskedForTheFriendListAndARefusalOrAFailureIsExplained)
{
    User->UserId = "1234";
    Session->SetLastLoginType(LoginType::Facebook);
    Open({Friend(2, FriendStatus::Online)});
    EXPECT_EQ(View()->Content, "list and permission");

    // The scripted answer is set before each press. A cancelled login and a login with an error
    // take separate paths, which the two messages tell apart.
    Sdk->NextLogin = {.Cancelled = true};
    View()->Listener.Lock()->OnFriendPermissionRequestPressed();
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    ASSERT_EQ(Popups->Popups.size(), 1U);
    EXPECT_EQ(Popups->Popups[0]->Message, Util::Localized("friends_permission_refused"));

    Sdk->NextLogin = {.Error = "network"};
    View()->Listener.Lock()->OnFriendPermissionRequestPressed();
    Settle();
    // Popups are kept from one press to the next, so the second explanation is at index 1.
    ASSERT_EQ(Popups->Popups.size(), 2U);
    EXPECT_EQ(Popups->Popups[1]->Message, Util::Localized("friends_permission_failed"));
}
