#pragma once

#include "Core/Service/Friends/FriendModels.h"
#include "Core/Utils/Events/Error.h"
#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

/// The player's friends as the game server reports them, the incoming friend requests, the players blocked on this
/// device, and the day's chip gifts between friends.
class IFriendsManager : public virtual Object
{
public:
    virtual Event<const FriendList&>& OnFriendListUpdated() = 0;
    virtual Event<>& OnInComingFriendReceived() = 0;
    virtual Event<>& OnFriendsListSorted() = 0;
    virtual Event<const std::optional<FriendGiftChipStatusModel>&>& OnGiftStatusUpdated() = 0;

    virtual void AddFriend(std::int64_t uid) = 0;
    virtual void RemoveFriend(std::int64_t uid) = 0;
    virtual void AddIncomingFriendRequest(FriendPtr request) = 0;
    /// The oldest waiting request, which becomes `CurrentWaitingFriendUid`; null when none waits.
    virtual FriendPtr GetIncomingLastFriendRequest() = 0;
    virtual void SetFriends(FriendList friends) = 0;
    virtual void UpdateAddRequestControl(std::int64_t uid) = 0;
    virtual void UpdateBlockStatus(const std::string& uid, bool isBlocked) = 0;
    virtual void UpdateFriendStatus(std::int64_t userId, FriendStatus status) = 0;
    virtual bool IsAddRequestAllowed(std::int64_t uid) const = 0;
    virtual bool IsFacebookFriend(std::int64_t uid) const = 0;
    virtual bool IsMyFriend(std::int64_t uid) const = 0;
    virtual bool IsBlockedUser(std::string_view uid) const = 0;
    virtual int OnlineCount() const = 0;
    virtual DateTime LastUpdatedTime() const = 0;
    virtual std::int64_t CurrentWaitingFriendUid() const = 0;
    virtual const std::optional<FriendGiftChipStatusModel>& FriendGiftChipStatus() const = 0;
    virtual std::int64_t InviteRewardChip() const = 0;
    virtual bool HasAnyFriends() const = 0;
    virtual FriendSortType SortType() const = 0;
    virtual void SetSortType(FriendSortType type) = 0;
    virtual bool HasConsumedAllCollectAndSend() const = 0;
    virtual void SetHasConsumedAllCollectAndSend(bool value) = 0;
    virtual FriendList GetFriendsByStatus(FriendStatus status) const = 0;
    virtual bool IsUserBlockedMe(std::string_view uid) const = 0;
    /// Completes with true once a list arrives; a dropped connection or the sign-out cancels it.
    virtual Task<bool> RequestFriendsList(bool force) = 0;
    virtual Task<std::optional<FriendGiftChipStatusModel>> FetchFriendGiftStatus() = 0;
    virtual Task<ErrorPtr> SendChipGift(const FriendInfoModel& friendInfo) = 0;
    virtual Task<std::int64_t> CollectGiftChip(const FriendInfoModel& friendInfo) = 0;
    virtual std::vector<FriendInfoModel> GetFriendsInfo() const = 0;
    /// Gifts open up after three games within the user's day.
    virtual bool CanSendOrCollect() const = 0;
    virtual Task<std::int64_t> CollectGiftChip(const std::vector<FriendInfoModel>& friends) = 0;
    virtual Task<ErrorPtr> SendChipGift(const std::vector<FriendInfoModel>& friends) = 0;
    virtual void SetInviteRewardAmount(std::int64_t amount) = 0;
};

} // namespace Quadrel::Core
