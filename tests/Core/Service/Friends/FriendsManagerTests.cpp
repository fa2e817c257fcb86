/*
 * Exercises the friends manager over recorded requests, in-memory preferences and chip-gift calls
 * that the test completes by hand. List requests end when SetFriends delivers a list, while gift
 * calls end through the completion sources of FakeGiftChips. The tests follow what the manager
 * keeps between calls, such as the list and its order, the blocked users, the day's gift status
 * and the pending tasks, and what Clear does to it at a sign-out. Updates are observed through
 * events, and the fixture records the ids of each published list.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Session/SessionService.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// Chip-gift calls that stay open until the test answers them.
class FakeGiftChips final : public IFriendGiftChipOperations
{
public:
    // Each call installs a fresh source, so a test can answer one call after another. Only the
    // latest call can be completed through this object; the source of an earlier one is replaced.
    Task<std::optional<FriendGiftChipStatusModel>> FetchStatus() override
    {
        ++Fetches;
        Status = {};
        return Status.GetTask();
    }
    Task<ErrorPtr> Send(std::string uids) override
    {
        Sent.push_back(uids);
        SendResult = {};
        return SendResult.GetTask();
    }
    Task<std::int64_t> Collect(std::string uids) override
    {
        Collected.push_back(uids);
        CollectResult = {};
        return CollectResult.GetTask();
    }

    int Fetches = 0;
    std::vector<std::string> Sent, Collected;
    TaskCompletionSource<std::optional<FriendGiftChipStatusModel>> Status;
    TaskCompletionSource<ErrorPtr> SendResult;
    TaskCompletionSource<std::int64_t> CollectResult;
};

// Only the chip-gift switch has an effect here; partner lists and codes are ignored. Gifts are on
// until a test turns them off.
class FakePartner final : public IPartnerService
{
public:
    Event<>& OnPartnersReceived() override { return _received; }
    Event<PartnerType>& OnPartnerCodeSucceed() override { return _succeeded; }
    Event<PartnerType, ErrorPtr>& OnPartnerCodeFailed() override { return _failed; }
    bool IsShowFriendGiftChipActive() const override { return Active; }
    void SetPartners(std::vector<PartnerData>) override {}
    void VerifyCode(PartnerType, const std::string&) override {}
    std::optional<PartnerData> GetPartner(PartnerType) const override { return std::nullopt; }
    void SetFriendGiftChipStatus(bool isActive) override { Active = isActive; }
    bool Active = true;

private:
    Event<> _received;
    Event<PartnerType> _succeeded;
    Event<PartnerType, ErrorPtr> _failed;
};

FriendPtr Friend(std::int64_t uid, FriendStatus status, std::int64_t lastSeen = 0, std::int32_t level = 1,
                 std::int64_t chips = 0)
{
    // Of the trailing arguments last seen comes first, then level, then chips, so Friend(1,
    // Offline, 10, 9) was last seen at 10 and has level 9.
    return std::make_shared<FriendModel>(FriendModel{
        .UserId = uid, .Chips = chips, .FriendStatus = status, .LastSeenInMilliseconds = lastSeen, .Level = level});
}

std::vector<std::int64_t> Ids(const FriendList& friends)
{
    std::vector<std::int64_t> ids;
    for (const auto& item : friends)
        ids.push_back(item->UserId);
    return ids;
}

class FriendsManagerTest : public PlatformTest
{
protected:
    FriendsManagerTest()
    {
        _user->UserId = "1";
        // Keeps the ids as they were at the moment of the update, so later changes to the friends
        // or their order do not alter what was recorded.
        _friends->OnFriendListUpdated().AddForEventLifetime(
            [this](const FriendList& list) { _updates.push_back(Ids(list)); });
    }

    std::shared_ptr<FriendsManager> Make()
    {
        // Builds a manager over the fixture's own services; a second one thus starts from the same
        // preferences, as after a restart.
        return New<FriendsManager>(FriendsManager::Services{_prefs, _requests, _gifts, _partner, _session, _remote});
    }

    void GiveStatus(FriendGiftChipStatusModel status)
    {
        // The fetch has to come first because it installs the source that is completed next. The
        // other way round, the result would go to a source that the fetch then replaces.
        _friends->FetchFriendGiftStatus();
        _gifts->Status.SetResult(std::move(status));
    }

    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<RecordingRequests> _requests = New<RecordingRequests>();
    std::shared_ptr<FakeGiftChips> _gifts = New<FakeGiftChips>();
    std::shared_ptr<FakePartner> _partner = New<FakePartner>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<SessionService> _session = New<SessionService>(_prefs, _user);
    std::shared_ptr<FakeRemoteLayer> _remote = New<FakeRemoteLayer>();
    // Make reads the members above, so this one must stay declared below them.
    std::shared_ptr<FriendsManager> _friends = Make();
    std::vector<std::vector<std::int64_t>> _updates;
};

TEST_F(FriendsManagerTest, ListRequestsAreSharedUntilAListArrives)
{
    // Two requests share one task and one message while no list has arrived. Take also empties the
    // record, so each check sees only what was sent since the last one.
    const auto first = _friends->RequestFriendsList(true);
    EXPECT_EQ(_friends->RequestFriendsList(true), first);
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"FriendsList"});
    _friends->SetFriends({Friend(5, FriendStatus::Online)});
    EXPECT_TRUE(first.Result());

    EXPECT_TRUE(_friends->RequestFriendsList(false).IsCompleted()) << "a fresh list is at hand";
    // After 11 seconds the list no longer counts as fresh, so the request goes out and its task
    // stays open.
    AdvanceSeconds(11);
    EXPECT_FALSE(_friends->RequestFriendsList(false).IsCompleted());
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"FriendsList"});
    _friends->SetFriends({});
    EXPECT_FALSE(_friends->RequestFriendsList(false).IsCompleted()) << "an empty list is always asked for";
}

TEST_F(FriendsManagerTest, ALostListReplyDoesNotBlockLaterRequests)
{
    // A lost connection and a sign-out must both cancel the open task. If it were kept, later
    // callers would share a task that no reply completes.
    for (const auto& drop :
         std::vector<std::function<void()>>{[&] { _remote->Disconnected.Raise(); }, [&] { _friends->Clear(); }}) {
        const auto lost = _friends->RequestFriendsList(true);
        drop();
        EXPECT_TRUE(lost.IsCanceled());
        EXPECT_FALSE(_friends->RequestFriendsList(true).IsCompleted());
        EXPECT_EQ(_requests->Take(), (std::vector<std::string>{"FriendsList", "FriendsList"}));
        // Completes the request that is still open, so that the next pass starts without a pending
        // one.
        _friends->SetFriends({});
    }
}

TEST_F(FriendsManagerTest, OrderFollowsTheSortTypeAndStatusUpdatesUseTheNaturalOrder)
{
    // The third argument is the last-seen value, by which friends of equal rank are ordered from
    // low to high. Among those online, 4 (20) comes before 2 (50), and among the offline ranks 5
    // (1) comes before 1 (10).
    _friends->SetFriends({Friend(1, FriendStatus::Offline, 10, 9), Friend(2, FriendStatus::Online, 50, 2),
                          Friend(3, FriendStatus::PlayingGame, 90, 5), Friend(4, FriendStatus::Online, 20, 2),
                          Friend(5, FriendStatus::Vedozo, 1, 1)});
    EXPECT_EQ(_updates.back(), (std::vector<std::int64_t>{3, 4, 2, 5, 1})) << "Vedozo ranks like Offline";
    _friends->SetSortType(FriendSortType::Level);
    // Friends 2 and 4 tie on level 2, and 4 still comes first.
    EXPECT_EQ(Ids(_friends->GetFriendsByStatus(FriendStatus::Online)), (std::vector<std::int64_t>{4, 2}));
    // Friends 2, 3 and 4 are counted: playing a game counts as online, Vedozo does not.
    EXPECT_EQ(_friends->OnlineCount(), 3);

    // The update publishes the list by status although Level is the chosen sort type: friend 1 has
    // the highest level, 9, and lands in the middle.
    _friends->UpdateFriendStatus(1, FriendStatus::JoinGame);
    EXPECT_EQ(_updates.back(), (std::vector<std::int64_t>{5, 3, 1, 4, 2})) << "higher status value first";
    const auto before = _updates.size();
    // An id that is not in the list changes nothing, so no update may be raised for it.
    _friends->UpdateFriendStatus(99, FriendStatus::Online);
    _friends->RemoveFriend(99);
    EXPECT_EQ(_updates.size(), before);
    _friends->RemoveFriend(5);
    EXPECT_EQ(_updates.back(), (std::vector<std::int64_t>{3, 1, 4, 2}));
}

TEST_F(FriendsManagerTest, AddFriendRefetchesTheListAndResetsTheRequestCount)
{
    _friends->SetFriends({Friend(5, FriendStatus::Online)});
    _updates.clear();
    // Friend 5 is already in the list, so adding it again neither asks for the list nor raises an
    // update.
    _friends->AddFriend(5);
    EXPECT_TRUE(_requests->Take().empty());
    EXPECT_TRUE(_updates.empty());

    // One counted request to friend 8 still leaves another allowed, and the second one closes it.
    // AddFriend then resets the count for that friend and asks for the list again.
    _friends->UpdateAddRequestControl(8);
    EXPECT_TRUE(_friends->IsAddRequestAllowed(8));
    _friends->UpdateAddRequestControl(8);
    EXPECT_FALSE(_friends->IsAddRequestAllowed(8));
    _friends->AddFriend(8);
    EXPECT_TRUE(_friends->IsAddRequestAllowed(8));
    EXPECT_EQ(_requests->Take(), std::vector<std::string>{"FriendsList"});
    _friends->SetFriends({Friend(5, FriendStatus::Online), Friend(8, FriendStatus::Online)});
    EXPECT_EQ(_updates.size(), 2u) << "once for the list, once when the request completes";
}

TEST_F(FriendsManagerTest, IncomingRequestsQueueInOrder)
{
    int received = 0;
    _friends->OnInComingFriendReceived().AddForEventLifetime([&] { ++received; });
    EXPECT_FALSE(_friends->GetIncomingLastFriendRequest());
    _friends->AddIncomingFriendRequest(Friend(7, FriendStatus::Online));
    _friends->AddIncomingFriendRequest(Friend(9, FriendStatus::Online));
    EXPECT_EQ(received, 2);
    // The request that came first is handed out, 7 before 9, and its sender becomes the friend
    // waiting for an answer.
    EXPECT_EQ(_friends->GetIncomingLastFriendRequest()->UserId, 7);
    EXPECT_EQ(_friends->CurrentWaitingFriendUid(), 7);
    // Clear has to drop the waiting id along with the queue, or an approval after the next sign-in
    // would go to the wrong friend.
    _friends->Clear();
    EXPECT_FALSE(_friends->GetIncomingLastFriendRequest());
    EXPECT_EQ(_friends->CurrentWaitingFriendUid(), 0) << "the next account approves nobody of this one";
}

TEST_F(FriendsManagerTest, BlockedListIsStoredAndSurvivesSignOut)
{
    _friends->UpdateBlockStatus("44", true);
    _friends->UpdateBlockStatus("55", true);
    // Emptying the store makes any later write visible. The manager goes by its own list in
    // memory, so it still knows 44 and 55.
    _prefs->Values.clear();
    _friends->UpdateBlockStatus("44", true);
    _friends->UpdateBlockStatus("66", false);
    EXPECT_TRUE(_prefs->Values.empty()) << "no change, no write";
    // A real change writes the whole list, not the difference: 44 is stored again although only 55
    // changed.
    _friends->UpdateBlockStatus("55", false);
    EXPECT_EQ(_prefs->GetData("PrefKeyBlockedUsers", std::vector<std::string>()), std::vector<std::string>{"44"});

    _friends->Clear();
    EXPECT_TRUE(_friends->IsBlockedUser("44")) << "a sign-out unblocks nobody";
    // The list kept through the sign-out is the one extended here, so 44 is written together with
    // 77.
    _friends->UpdateBlockStatus("77", true);
    EXPECT_EQ(_prefs->GetData("PrefKeyBlockedUsers", std::vector<std::string>()),
              (std::vector<std::string>{"44", "77"}));
    EXPECT_TRUE(Make()->IsBlockedUser("77")) << "read at start";
}

TEST_F(FriendsManagerTest, DisplayStatesFollowTheDaysGiftStatus)
{
    // The rising last-seen values fix the order, so infos[0], [1] and [2] are friends 1, 2 and 3.
    _friends->SetFriends(
        {Friend(1, FriendStatus::Online, 1), Friend(2, FriendStatus::Online, 2), Friend(3, FriendStatus::Online, 3)});
    auto infos = _friends->GetFriendsInfo();
    // Before a status has arrived there is no gift state, and the amount to send falls back to
    // 600.
    EXPECT_EQ(infos[0].FriendGiftState, FriendGiftState::None);
    EXPECT_EQ(infos[0].ChipAmountForSend, 600);

    // Friend 1 has a gift to collect but no collects are left, friend 2 was already sent one, and
    // friend 3 is in neither list. That gives CollectLimit, SendDisabled and Send.
    GiveStatus({.RemainingSendCount = 2,
                .RemainingCollectCount = 0,
                .ChipSendAmountPerFriend = 100,
                .ChipCollectAmountPerFriend = 200,
                .NotAvailableUidListToSend = {1, 2},
                .CollectChipFromList = {1}});
    infos = _friends->GetFriendsInfo();
    EXPECT_EQ(infos[0].FriendGiftState, FriendGiftState::CollectLimit) << "collect wins over sent";
    EXPECT_EQ(infos[1].FriendGiftState, FriendGiftState::SendDisabled);
    EXPECT_EQ(infos[2].FriendGiftState, FriendGiftState::Send);
    EXPECT_EQ(infos[2].ChipAmountForCollect, 200);

    // Turning the gifts off hides the state only; the amount from the fetched status stays at 100.
    _partner->Active = false;
    infos = _friends->GetFriendsInfo();
    EXPECT_EQ(infos[2].FriendGiftState, FriendGiftState::None);
    EXPECT_EQ(infos[2].ChipAmountForSend, 100);
}

TEST_F(FriendsManagerTest, SendsShareThePendingCallAndChangeTheStatusAtOnce)
{
    const FriendInfoModel friendInfo{.Uid = 3};
    EXPECT_TRUE(_friends->SendChipGift(friendInfo).Result()) << "no status: a generic error, nothing sent";
    // Without a status a collect gives 0 chips at once, just as the send above is refused at once.
    EXPECT_EQ(_friends->CollectGiftChip(friendInfo).Result(), 0);
    EXPECT_TRUE(_gifts->Sent.empty());

    GiveStatus({.RemainingSendCount = 5, .RemainingCollectCount = 2, .CollectChipFromList = {3}});
    const auto send = _friends->SendChipGift(friendInfo);
    // A repeated send gets the pending task and is not counted again. The remaining count falls
    // when the send starts, not when it is answered: 5 becomes 4 while the call is still open.
    EXPECT_EQ(_friends->SendChipGift(friendInfo), send);
    EXPECT_EQ(_friends->FriendGiftChipStatus()->RemainingSendCount, 4);
    EXPECT_EQ(_gifts->Sent, std::vector<std::string>{"3"});
    _gifts->SendResult.SetResult(nullptr);
    EXPECT_FALSE(send.Result());

    // A batch is one call with the ids joined by commas, but it takes one send per friend from the
    // count: 4 becomes 2.
    const auto batch = _friends->SendChipGift(std::vector<FriendInfoModel>{{.Uid = 4}, {.Uid = 5}});
    EXPECT_EQ(_gifts->Sent.back(), "4,5");
    EXPECT_EQ(_friends->FriendGiftChipStatus()->RemainingSendCount, 2);
    _gifts->SendResult.SetResult(std::make_shared<Error>(ErrorType::RestError));
    EXPECT_EQ(batch.Result()->Type(), ErrorType::RestError);

    const auto collect = _friends->CollectGiftChip(friendInfo);
    // The friend leaves the collect list as soon as the collect starts, so the same gift is not
    // offered again while the call is open.
    EXPECT_TRUE(_friends->FriendGiftChipStatus()->CollectChipFromList.empty());
    _gifts->CollectResult.SetResult(600);
    EXPECT_EQ(collect.Result(), 600);
}

TEST_F(FriendsManagerTest, AFailedStatusFetchLeavesNoStatus)
{
    std::vector<bool> heard;
    _friends->OnGiftStatusUpdated().AddForEventLifetime(
        [&](const std::optional<FriendGiftChipStatusModel>& status) { heard.push_back(status.has_value()); });
    GiveStatus({.RemainingSendCount = 1});
    // The fetch by GiveStatus was the first and this is the second; the repeated call shares it,
    // which is why Fetches stays at 2.
    const auto refetch = _friends->FetchFriendGiftStatus();
    EXPECT_EQ(_friends->FetchFriendGiftStatus(), refetch);
    EXPECT_EQ(_gifts->Fetches, 2);
    // The status from before the failed fetch is not kept, and listeners are told of the loss by
    // an empty value.
    _gifts->Status.SetResult(std::nullopt);
    EXPECT_FALSE(_friends->FriendGiftChipStatus());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(FriendsManagerTest, ClearCancelsEveryGiftCallAndALateAnswerChangesNothing)
{
    GiveStatus({.RemainingSendCount = 5, .RemainingCollectCount = 5, .CollectChipFromList = {3}});
    // Opens a send, a collect and a fetch together, so that Clear meets all three kinds of pending
    // task at once.
    const auto send = _friends->SendChipGift(FriendInfoModel{.Uid = 3});
    const auto collect = _friends->CollectGiftChip(std::vector<FriendInfoModel>{{.Uid = 3}});
    const auto fetch = _friends->FetchFriendGiftStatus();
    _friends->SetHasConsumedAllCollectAndSend(true);
    _friends->Clear();
    EXPECT_TRUE(send.IsCanceled());
    EXPECT_TRUE(collect.IsCanceled());
    EXPECT_TRUE(fetch.IsCanceled());
    EXPECT_FALSE(_friends->FriendGiftChipStatus()) << "the day's gifts were the signed-out user's";
    EXPECT_FALSE(_friends->HasConsumedAllCollectAndSend());
    // The source still belongs to the cancelled fetch, so this plays a reply that arrives after
    // the sign-out. Taking it over would give the next account a status with 99 sends.
    _gifts->Status.SetResult(FriendGiftChipStatusModel{.RemainingSendCount = 99});
    EXPECT_FALSE(_friends->FriendGiftChipStatus()) << "a late answer changes nothing";
    GiveStatus({.RemainingSendCount = 5});
    // The cancelled send must also be forgotten as pending, otherwise this call would get the
    // cancelled task back.
    EXPECT_FALSE(_friends->SendChipGift(FriendInfoModel{.Uid = 3}).IsCompleted()) << "a new send goes out";
}

TEST_F(FriendsManagerTest, GiftsOpenAfterThreeGamesWithinTheDay)
{
    EXPECT_FALSE(_friends->CanSendOrCollect());
    _session->SetPlayedGameCountInToday(3);
    EXPECT_TRUE(_friends->CanSendOrCollect()) << "without a first game time only the count decides";
    // The counted game also sets the first game time, from which the day is measured from here on.
    _session->IncrementGameCount();
    _clock->Advance(TimeSpan::FromHours(23.9));
    EXPECT_TRUE(_friends->CanSendOrCollect());
    // 23.9 and 0.1 hours make exactly 24, and at that point the gifts are already closed.
    _clock->Advance(TimeSpan::FromHours(0.1));
    EXPECT_FALSE(_friends->CanSendOrCollect());
    // Going back an hour returns to within the day, so it is now the count of 2 that keeps the
    // gifts closed.
    _session->SetPlayedGameCountInToday(2);
    _clock->Advance(-TimeSpan::FromHours(1));
    EXPECT_FALSE(_friends->CanSendOrCollect());
}

// The amount is cut down to a whole number of the largest unit that fits, without rounding up: 59
// days give 1 month and 90 seconds give 1 minute. The second value is a text key such as
// last_seen_day.
TEST(FriendInfoModelTest, LastSeenTakesTheLargestWholeUnit)
{
    const auto unit = [](TimeSpan span) {
        const auto [amount, key] = FriendInfoModel::LastSeenUnit(span.WholeMilliseconds());
        return Format("{0} {1}", amount, key);
    };
    EXPECT_EQ(unit(TimeSpan::FromDays(400)), "1 last_seen_year");
    EXPECT_EQ(unit(TimeSpan::FromDays(59)), "1 last_seen_month");
    EXPECT_EQ(unit(TimeSpan::FromDays(3)), "3 last_seen_day");
    EXPECT_EQ(unit(TimeSpan::FromSeconds(90)), "1 last_seen_minute");
    EXPECT_EQ(unit(TimeSpan::FromSeconds(9)), "9 last_seen_second");
}

} // namespace
