/*
 * Declares the object that holds friends, friend requests, blocked ids and chip gifts in memory
 * and serves the screens from them. Plain queries read the members, while calls that wait for an
 * answer return a task backed by a completion source stored here. The list request is completed by
 * SetFriends, the gift calls by the GiftChips operations. No lock guards the members, so calls and
 * callbacks have to run on one thread.
 */
#pragma once

#include "Core/Service/Friends/IFriendGiftChipOperations.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <deque>
#include <map>
#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IPartnerService;
class IPrefs;
class IRemoteLayer;
class IRequestService;
class ISessionService;

/// The friends record. The blocked list lives in the preferences and is written back whole on every change; the
/// rest is the signed-in user's and goes at sign-out, with every request in flight cancelled.
class FriendsManager final : public IFriendsManager, public IClearable, public IDisposable
{
public:
    static constexpr TimeSpan RefreshFriendListThreshold = TimeSpan::FromSeconds(10);
    static constexpr std::string_view BlockedUsersKey = "PrefKeyBlockedUsers";
    /// The chips of one gift while the day's status is unknown.
    static constexpr std::int64_t DefaultGiftChipAmount = 600;
    static constexpr int GamesBeforeGifts = 3;

    // The pointers are tested for null before use, except GiftChips, which must be set before a
    // gift status, send or collect is requested.
    struct Services
    {
        std::shared_ptr<IPrefs> Prefs;
        std::shared_ptr<IRequestService> Requests;
        std::shared_ptr<IFriendGiftChipOperations> GiftChips;
        std::shared_ptr<IPartnerService> Partner;
        std::shared_ptr<ISessionService> Session;
        std::shared_ptr<IRemoteLayer> RemoteLayer;
    };

    explicit FriendsManager(Services services);
    explicit FriendsManager(const Pellacor::ServiceLocating::IServiceLocator& locator);

    Event<const FriendList&>& OnFriendListUpdated() override { return _onFriendListUpdated; }
    Event<>& OnInComingFriendReceived() override { return _onInComingFriendReceived; }
    Event<>& OnFriendsListSorted() override { return _onFriendsListSorted; }
    Event<const std::optional<FriendGiftChipStatusModel>&>& OnGiftStatusUpdated() override
    {
        return _onGiftStatusUpdated;
    }

    void AddFriend(std::int64_t uid) override;
    void RemoveFriend(std::int64_t uid) override;
    void AddIncomingFriendRequest(FriendPtr request) override;
    FriendPtr GetIncomingLastFriendRequest() override;
    void SetFriends(FriendList friends) override;
    // A new uid starts at 0, so its first call makes the count 1. IsAddRequestAllowed compares
    // that count with the limit.
    void UpdateAddRequestControl(std::int64_t uid) override { ++_friendAddRequests[uid]; }
    void UpdateBlockStatus(const std::string& uid, bool isBlocked) override;
    void UpdateFriendStatus(std::int64_t userId, FriendStatus status) override;
    bool IsAddRequestAllowed(std::int64_t uid) const override;
    bool IsFacebookFriend(std::int64_t uid) const override;
    bool IsMyFriend(std::int64_t uid) const override { return Find(uid) != nullptr; }
    bool IsBlockedUser(std::string_view uid) const override;
    int OnlineCount() const override;
    DateTime LastUpdatedTime() const override { return _lastUpdatedTime; }
    std::int64_t CurrentWaitingFriendUid() const override { return _currentWaitingFriendUid; }
    // Refers to the live member, which changes with each gift and is emptied by Clear; copy it to
    // keep a snapshot.
    const std::optional<FriendGiftChipStatusModel>& FriendGiftChipStatus() const override { return _giftStatus; }
    std::int64_t InviteRewardChip() const override { return _inviteRewardChip; }
    bool HasAnyFriends() const override { return !_friendsList.empty(); }
    FriendSortType SortType() const override { return _sortType; }
    void SetSortType(FriendSortType type) override;
    bool HasConsumedAllCollectAndSend() const override { return _hasConsumedAllCollectAndSend; }
    void SetHasConsumedAllCollectAndSend(bool value) override { _hasConsumedAllCollectAndSend = value; }
    FriendList GetFriendsByStatus(FriendStatus status) const override;
    bool IsUserBlockedMe(std::string_view) const override { return false; }
    Task<bool> RequestFriendsList(bool force) override;
    Task<std::optional<FriendGiftChipStatusModel>> FetchFriendGiftStatus() override;
    Task<ErrorPtr> SendChipGift(const FriendInfoModel& friendInfo) override;
    Task<std::int64_t> CollectGiftChip(const FriendInfoModel& friendInfo) override;
    std::vector<FriendInfoModel> GetFriendsInfo() const override;
    bool CanSendOrCollect() const override;
    Task<std::int64_t> CollectGiftChip(const std::vector<FriendInfoModel>& friends) override;
    Task<ErrorPtr> SendChipGift(const std::vector<FriendInfoModel>& friends) override;
    void SetInviteRewardAmount(std::int64_t amount) override { _inviteRewardChip = amount; }

    /// Forgets the signed-out user's friends and requests. The blocked list is read again from the preferences, so
    /// that a sign-out never unblocks anybody nor loses the stored ids.
    void Clear() override;
    void Dispose() override;

private:
    FriendModel* Find(std::int64_t uid) const;
    void SortByType();
    void LoadBlockedUsers();
    void RaiseListUpdated();
    void OnDisconnected();
    void CancelFriendsListRequest();
    /// The day's status with both lists present, for the gift operations to change before the server answers.
    FriendGiftChipStatusModel* UsableStatus();
    void MarkSent(std::int64_t uid);
    void MarkCollected(std::int64_t uid);

    Services _services;
    // Ids are kept as text, the form in which the preferences store them, unlike the numeric uids
    // of the friends.
    std::vector<std::string> _blockedUserList;
    // Contains no null entries, because SetFriends removes them and nothing else adds to the list.
    // The models are shared with callers of GetFriendsByStatus.
    FriendList _friendsList;
    // Add requests counted per uid; AddFriend drops the entry once the uid is to become a friend.
    std::map<std::int64_t, std::int32_t> _friendAddRequests;
    std::deque<FriendPtr> _incomingFriendAddRequests;
    // Single collects in flight by uid. An entry goes when its answer arrives or at Clear; batches
    // use _multipleCollectRequestTcs instead.
    std::map<std::int64_t, TaskCompletionSource<std::int64_t>> _collectChipGiftRequests;
    std::map<std::int64_t, TaskCompletionSource<ErrorPtr>> _sendChipGiftRequests;
    std::optional<TaskCompletionSource<std::optional<FriendGiftChipStatusModel>>> _friendGiftChipStatusTcs;
    std::optional<TaskCompletionSource<std::int64_t>> _multipleCollectRequestTcs;
    std::optional<TaskCompletionSource<ErrorPtr>> _multipleSendRequestTcs;
    // Completed by SetFriends and cancelled by a disconnect or Clear. A source left pending would
    // make later requests join it and send nothing.
    std::optional<TaskCompletionSource<bool>> _friendsListRequestTcs;
    Event<const FriendList&> _onFriendListUpdated;
    Event<const std::optional<FriendGiftChipStatusModel>&> _onGiftStatusUpdated;
    Event<> _onInComingFriendReceived;
    Event<> _onFriendsListSorted;
    bool _hasConsumedAllCollectAndSend = false;
    // The uid last handed out by GetIncomingLastFriendRequest, or 0 for none.
    std::int64_t _currentWaitingFriendUid = 0;
    std::int64_t _inviteRewardChip = 0;
    // Written by the listener that the constructor adds to _onFriendListUpdated, so raising that
    // event is what moves it.
    DateTime _lastUpdatedTime;
    // Empty means unknown, not used up: there has been no successful fetch yet, the latest one
    // failed, or Clear has run.
    std::optional<FriendGiftChipStatusModel> _giftStatus;
    FriendSortType _sortType = FriendSortType::Online;
    Runtime::Subscriptions _connection;
};

} // namespace Quadrel::Core
