/*
 * Keeps the signed-in user's friends in memory and stands between the screens and the server. A
 * list request goes out through the request service, and its answer comes back separately through
 * SetFriends, which sorts, notifies and completes the waiting task. Gift calls change the cached
 * status before the web operation runs, so GetFriendsInfo shows the new state at once. Requests in
 * flight are stored as completion sources that later callers join and Clear cancels. Gift
 * callbacks compare their own source with the stored one, so a late answer leaves the next user's
 * request alone.
 */
#include "Core/Service/Friends/FriendsManager.h"

#include "Core/Logging/Logger.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/PendingCompletion.h"
#include "Core/Utils/StableSort.h"
#include "Core/Utils/Util.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <utility>

namespace Quadrel::Core {

namespace {

template <class T> void CancelAll(std::map<std::int64_t, TaskCompletionSource<T>>& pending)
{
    // The map is emptied before the first cancellation, so a continuation that starts a new
    // request adds it to the live map, not to the one being walked.
    for (const auto& [uid, source] : std::exchange(pending, {}))
        source.TrySetCanceled();
}

/// Completes the single operation of `uid` and forgets it, unless a sign-out replaced it meanwhile.
template <class T>
void Finish(std::map<std::int64_t, TaskCompletionSource<T>>& pending, std::int64_t uid,
            const TaskCompletionSource<T>& source, T result)
{
    // Comparing tasks matters when the uid is the same: if a send to 7 was cancelled at sign-out
    // and the next user is sending to 7, the late answer must not remove the new entry.
    if (const auto found = pending.find(uid); found != pending.end() && found->second.GetTask() == source.GetTask())
        pending.erase(found);
    source.TrySetResult(std::move(result));
}

ErrorPtr GenericError()
{
    return std::make_shared<Error>(ErrorType::Default, Util::Localized("generic_error"));
}

// Both at-table statuses rank 2, Online 1 and all others 0, so the order does not follow the
// enum's numbers, where Vedozo is 7.
int Rank(FriendStatus status)
{
    if (IsAtTable(status))
        return 2;
    return status == FriendStatus::Online ? 1 : 0;
}

} // namespace

FriendsManager::FriendsManager(Services services) : _services(std::move(services))
{
    LoadBlockedUsers();
    // Any raise of the list event counts as an update, a status change or a removal included, and
    // restarts the ten seconds in which RequestFriendsList(false) answers from memory.
    _onFriendListUpdated.AddForEventLifetime(this, [this](const FriendList&) { _lastUpdatedTime = DateTime::Now(); });
    if (_services.RemoteLayer)
        _connection.Add(_services.RemoteLayer->OnDisconnected(), this, &FriendsManager::OnDisconnected);
}

FriendsManager::FriendsManager(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    FriendsManager(Services{locator.Get<IPrefs>(), locator.Get<IRequestService>(),
                            locator.Get<IFriendGiftChipOperations>(), locator.Get<IPartnerService>(),
                            locator.Get<ISessionService>(), locator.Get<IRemoteLayer>()})
{}

void FriendsManager::LoadBlockedUsers()
{
    // Cleared first, so missing preferences or a value of the wrong type leave an empty list, not
    // the previous one.
    _blockedUserList.clear();
    if (!_services.Prefs)
        return;
    try {
        _blockedUserList = _services.Prefs->GetData(BlockedUsersKey, std::vector<std::string>());
    } catch (const InvalidPrefTypeException& exception) {
        Logger::Error("[FriendsManager]::LoadBlockedUsers: {0}", exception);
    }
}

void FriendsManager::RaiseListUpdated()
{
    _onFriendListUpdated.RaiseGuarded(_friendsList);
}

// Returns null for an unknown uid. The list may hold the last reference to the model, so don't
// keep the pointer across a call that changes the list.
FriendModel* FriendsManager::Find(std::int64_t uid) const
{
    const auto found = std::ranges::find_if(_friendsList, [uid](const FriendPtr& item) { return item->UserId == uid; });
    return found == _friendsList.end() ? nullptr : found->get();
}

void FriendsManager::SortByType()
{
    // Each key decides only where it differs. Sorted by Level, a friend at level 9 precedes one at
    // 5 whatever their status; two at level 9 are compared by rank, then by the shorter time since
    // last seen, then by fewer chips.
    const auto before = [this](const FriendPtr& left, const FriendPtr& right) {
        if (_sortType == FriendSortType::Level && left->Level != right->Level)
            return left->Level > right->Level;
        if (_sortType == FriendSortType::Chip && left->Chips != right->Chips)
            return left->Chips > right->Chips;
        if (Rank(left->FriendStatus) != Rank(right->FriendStatus))
            return Rank(left->FriendStatus) > Rank(right->FriendStatus);
        if (left->LastSeenInMilliseconds != right->LastSeenInMilliseconds)
            return left->LastSeenInMilliseconds < right->LastSeenInMilliseconds;
        return left->Chips < right->Chips;
    };
    StableSort(_friendsList.begin(), _friendsList.end(), before);
}

void FriendsManager::SetFriends(FriendList friends)
{
    // Lookups and sorts dereference the entries without a test, so nulls must go before the list
    // is stored.
    std::erase(friends, nullptr);
    _friendsList = std::move(friends);
    SortByType();
    RaiseListUpdated();
    // Done last, so that whoever awaits the request finds the sorted list in place.
    CompletePending(_friendsListRequestTcs, true);
}

// Callers during a request share its task, even with force set. Otherwise a non-empty list updated
// at most ten seconds ago is answered with true at once: after 4 seconds nothing is sent, after 11
// a request goes out. An empty list is always requested.
Task<bool> FriendsManager::RequestFriendsList(bool force)
{
    if (InFlight(_friendsListRequestTcs))
        return _friendsListRequestTcs->GetTask();
    if (!force && !_friendsList.empty() && DateTime::Now() - _lastUpdatedTime <= RefreshFriendListThreshold)
        return Task<bool>::FromResult(true);
    _friendsListRequestTcs.emplace();
    // Taken before sending, so the return value does not depend on the member still being set
    // after the call.
    auto task = _friendsListRequestTcs->GetTask();
    if (_services.Requests)
        _services.Requests->SendFriendsList();
    return task;
}

void FriendsManager::CancelFriendsListRequest()
{
    CancelPending(_friendsListRequestTcs);
}

void FriendsManager::OnDisconnected()
{
    // The reply of a dropped connection never comes; the next request must be sent again.
    CancelFriendsListRequest();
}

void FriendsManager::UpdateFriendStatus(std::int64_t userId, FriendStatus status)
{
    FriendModel* found = Find(userId);
    if (!found)
        return;
    found->FriendStatus = status;
    // This uses the natural order, not _sortType, so the raw status value decides and Vedozo (7)
    // goes ahead of Online (1). The chosen order returns with the next SetFriends or SetSortType.
    StableSort(_friendsList.begin(), _friendsList.end(),
               [](const FriendPtr& left, const FriendPtr& right) { return left->PrecedesNaturally(*right); });
    RaiseListUpdated();
}

// The friend is not inserted here: the uid's add-request count is dropped and the whole list is
// requested. It is forced because a list younger than ten seconds would otherwise be kept without
// the new friend.
void FriendsManager::AddFriend(std::int64_t uid)
{
    if (IsMyFriend(uid))
        return;
    _friendAddRequests.erase(uid);
    RequestFriendsList(true).Callback(Weak(this, [this](const Task<bool>& done) {
        if (done.IsSucceeded())
            RaiseListUpdated();
    }));
}

void FriendsManager::RemoveFriend(std::int64_t uid)
{
    const auto found = std::ranges::find_if(_friendsList, [uid](const FriendPtr& item) { return item->UserId == uid; });
    if (found == _friendsList.end())
        return;
    _friendsList.erase(found);
    RaiseListUpdated();
}

void FriendsManager::SetSortType(FriendSortType type)
{
    _sortType = type;
    if (!_friendsList.empty())
        SortByType();
    // Raised even for an empty list. The list event is not raised, so a new order does not count
    // as an update.
    _onFriendsListSorted.RaiseGuarded();
}

void FriendsManager::AddIncomingFriendRequest(FriendPtr request)
{
    if (!request)
        return;
    _incomingFriendAddRequests.push_back(std::move(request));
    _onInComingFriendReceived.RaiseGuarded();
}

// Requests come out in order of arrival. The uid taken stays the waiting one until another is
// taken or Clear sets it to 0; an empty queue gives null and leaves that uid unchanged.
FriendPtr FriendsManager::GetIncomingLastFriendRequest()
{
    if (_incomingFriendAddRequests.empty())
        return nullptr;
    FriendPtr request = std::move(_incomingFriendAddRequests.front());
    _incomingFriendAddRequests.pop_front();
    _currentWaitingFriendUid = request->UserId;
    return request;
}

bool FriendsManager::IsAddRequestAllowed(std::int64_t uid) const
{
    // A uid without an entry counts as having no add requests yet.
    const auto found = _friendAddRequests.find(uid);
    return found == _friendAddRequests.end() || found->second < Constants::Friend::AddRequestLimit;
}

void FriendsManager::UpdateBlockStatus(const std::string& uid, bool isBlocked)
{
    const auto found = std::ranges::find(_blockedUserList, uid);
    const bool present = found != _blockedUserList.end();
    // Leaving here when nothing changes saves a write, keeps a uid from being listed twice, and
    // ensures that found is a real position when the erase is reached.
    if (isBlocked == present)
        return;
    if (isBlocked)
        _blockedUserList.push_back(uid);
    else
        _blockedUserList.erase(found);
    if (_services.Prefs)
        _services.Prefs->SetData(BlockedUsersKey, _blockedUserList);
}

bool FriendsManager::IsBlockedUser(std::string_view uid) const
{
    return std::ranges::find(_blockedUserList, uid) != _blockedUserList.end();
}

bool FriendsManager::IsFacebookFriend(std::int64_t uid) const
{
    const FriendModel* found = Find(uid);
    return found && found->FType == Constants::Friend::FacebookType;
}

// Friends at a table count as online here, whereas GetFriendsByStatus matches one status exactly.
// With 2 online, 3 playing and 4 offline the result is 5.
int FriendsManager::OnlineCount() const
{
    return static_cast<int>(std::ranges::count_if(_friendsList, [](const FriendPtr& item) {
        return item->FriendStatus == FriendStatus::Online || item->IsInTable();
    }));
}

FriendList FriendsManager::GetFriendsByStatus(FriendStatus status) const
{
    FriendList found;
    std::ranges::copy_if(_friendsList, std::back_inserter(found),
                         [status](const FriendPtr& item) { return item->FriendStatus == status; });
    return found;
}

Task<std::optional<FriendGiftChipStatusModel>> FriendsManager::FetchFriendGiftStatus()
{
    if (InFlight(_friendGiftChipStatusTcs))
        return _friendGiftChipStatusTcs->GetTask();
    _friendGiftChipStatusTcs.emplace();
    const auto source = *_friendGiftChipStatusTcs;
    _services.GiftChips->FetchStatus().Callback(
        Weak(this, [this, source](const Task<std::optional<FriendGiftChipStatusModel>>& done) {
            // A fetch that the sign-out cancelled leaves the next user's status alone.
            if (source.GetTask().IsCompleted())
                return;
            // A failed fetch replaces an earlier status with none, and new gift calls are then
            // refused until a fetch succeeds.
            _giftStatus = done.IsSucceeded() ? done.Result() : std::nullopt;
            // The member is emptied before the source completes, so a continuation that fetches
            // again starts a new request.
            if (_friendGiftChipStatusTcs && _friendGiftChipStatusTcs->GetTask() == source.GetTask())
                _friendGiftChipStatusTcs.reset();
            source.TrySetResult(_giftStatus);
            _onGiftStatusUpdated.RaiseGuarded(_giftStatus);
        }));
    return source.GetTask();
}

FriendGiftChipStatusModel* FriendsManager::UsableStatus()
{
    return _giftStatus ? &*_giftStatus : nullptr;
}

// Requires a status, so callers test UsableStatus first. With 5 sends left, 4 remain and the
// friend shows as SendDisabled; with 1 left, 0 remain and the friend shows as SendLimit, unless a
// gift from that friend is waiting.
void FriendsManager::MarkSent(std::int64_t uid)
{
    _giftStatus->NotAvailableUidListToSend.push_back(uid);
    --_giftStatus->RemainingSendCount;
}

void FriendsManager::MarkCollected(std::int64_t uid)
{
    std::erase(_giftStatus->CollectChipFromList, uid);
    --_giftStatus->RemainingCollectCount;
}

// A repeated call for the same friend joins the running send. That test comes before MarkSent, so
// the day's count drops once per request. The next successful fetch replaces the locally changed
// status whole.
Task<ErrorPtr> FriendsManager::SendChipGift(const FriendInfoModel& friendInfo)
{
    const std::int64_t uid = friendInfo.Uid;
    if (const auto found = _sendChipGiftRequests.find(uid);
        found != _sendChipGiftRequests.end() && !found->second.GetTask().IsCompleted())
        return found->second.GetTask();
    if (!UsableStatus()) {
        Logger::Error("[FriendsManager]::SendChipGift: {0}", "there is no gift status");
        return Task<ErrorPtr>::FromResult(GenericError());
    }
    MarkSent(uid);
    const TaskCompletionSource<ErrorPtr> source;
    _sendChipGiftRequests.insert_or_assign(uid, source);
    _services.GiftChips->Send(std::to_string(uid)).Callback(Weak(this, [this, uid, source](const Task<ErrorPtr>& done) {
        // A task that did not succeed becomes the generic error, while a finished one hands on its
        // own result, which may itself be an error.
        Finish(_sendChipGiftRequests, uid, source, done.IsSucceeded() ? done.Result() : GenericError());
    }));
    return source.GetTask();
}

// Takes the same steps as the single send, but the result is an amount, so 0 stands for a missing
// status or a failed task.
Task<std::int64_t> FriendsManager::CollectGiftChip(const FriendInfoModel& friendInfo)
{
    const std::int64_t uid = friendInfo.Uid;
    if (const auto found = _collectChipGiftRequests.find(uid);
        found != _collectChipGiftRequests.end() && !found->second.GetTask().IsCompleted())
        return found->second.GetTask();
    if (!UsableStatus()) {
        Logger::Error("[FriendsManager]::CollectGiftChip: {0}", "there is no gift status");
        return Task<std::int64_t>::FromResult(0);
    }
    MarkCollected(uid);
    const TaskCompletionSource<std::int64_t> source;
    _collectChipGiftRequests.insert_or_assign(uid, source);
    _services.GiftChips->Collect(std::to_string(uid))
        .Callback(Weak(this, [this, uid, source](const Task<std::int64_t>& done) {
            Finish(_collectChipGiftRequests, uid, source, done.IsSucceeded() ? done.Result() : std::int64_t{0});
        }));
    return source.GetTask();
}

// One request covers the whole batch, so friends 7 and 9 go out as "7,9". While a batch is running
// another call returns its task, and the second list is neither marked nor sent. Single sends are
// tracked separately.
Task<ErrorPtr> FriendsManager::SendChipGift(const std::vector<FriendInfoModel>& friends)
{
    if (InFlight(_multipleSendRequestTcs))
        return _multipleSendRequestTcs->GetTask();
    if (!UsableStatus()) {
        Logger::Error("[FriendsManager]::SendChipGift: {0}", "there is no gift status");
        _multipleSendRequestTcs.reset();
        return Task<ErrorPtr>::FromResult(GenericError());
    }
    std::vector<std::string> uids;
    for (const FriendInfoModel& friendInfo : friends) {
        MarkSent(friendInfo.Uid);
        uids.push_back(std::to_string(friendInfo.Uid));
    }
    _multipleSendRequestTcs.emplace();
    const auto source = *_multipleSendRequestTcs;
    _services.GiftChips->Send(Join(uids, ",")).Callback(Weak(this, [this, source](const Task<ErrorPtr>& done) {
        if (_multipleSendRequestTcs && _multipleSendRequestTcs->GetTask() == source.GetTask())
            _multipleSendRequestTcs.reset();
        source.TrySetResult(done.IsSucceeded() ? done.Result() : GenericError());
    }));
    return source.GetTask();
}

Task<std::int64_t> FriendsManager::CollectGiftChip(const std::vector<FriendInfoModel>& friends)
{
    if (InFlight(_multipleCollectRequestTcs))
        return _multipleCollectRequestTcs->GetTask();
    if (!UsableStatus()) {
        Logger::Error("[FriendsManager]::CollectGiftChip: {0}", "there is no gift status");
        _multipleCollectRequestTcs.reset();
        return Task<std::int64_t>::FromResult(0);
    }
    std::vector<std::string> uids;
    for (const FriendInfoModel& friendInfo : friends) {
        // Each friend lowers the remaining count before the request goes out: three friends take
        // it from 10 to 7.
        MarkCollected(friendInfo.Uid);
        uids.push_back(std::to_string(friendInfo.Uid));
    }
    _multipleCollectRequestTcs.emplace();
    const auto source = *_multipleCollectRequestTcs;
    _services.GiftChips->Collect(Join(uids, ",")).Callback(Weak(this, [this, source](const Task<std::int64_t>& done) {
        if (_multipleCollectRequestTcs && _multipleCollectRequestTcs->GetTask() == source.GetTask())
            _multipleCollectRequestTcs.reset();
        source.TrySetResult(done.IsSucceeded() ? done.Result() : 0);
    }));
    return source.GetTask();
}

std::vector<FriendInfoModel> FriendsManager::GetFriendsInfo() const
{
    // If this is false every state stays None, yet the amounts are still filled, from the status
    // if there is one and otherwise with the default.
    const bool showStates = _giftStatus && _services.Partner && _services.Partner->IsShowFriendGiftChipActive();
    std::vector<FriendInfoModel> infos;
    for (const FriendPtr& item : _friendsList) {
        FriendInfoModel info{
            .Uid = item->UserId,
            .Name = item->Name,
            .Chips = item->Chips,
            .LastSeenInMilliseconds = item->LastSeenInMilliseconds,
            .FacebookImageUrl = item->FacebookImageUrl,
            .Level = item->Level,
            .FriendStatus = item->FriendStatus,
            .IsFacebookFriend = item->FType == Constants::Friend::FacebookType,
            .ChipAmountForCollect = _giftStatus ? _giftStatus->ChipCollectAmountPerFriend : DefaultGiftChipAmount,
            .ChipAmountForSend = _giftStatus ? _giftStatus->ChipSendAmountPerFriend : DefaultGiftChipAmount};
        if (showStates) {
            const auto& status = *_giftStatus;
            const bool collectable =
                std::ranges::find(status.CollectChipFromList, item->UserId) != status.CollectChipFromList.end();
            const bool sent = std::ranges::find(status.NotAvailableUidListToSend, item->UserId) !=
                              status.NotAvailableUidListToSend.end();
            // A waiting gift wins over sending: a friend on both lists with 0 collects left gets
            // CollectLimit. For the others, 0 sends left gives SendLimit whether or not they were
            // sent to.
            if (collectable)
                info.FriendGiftState =
                    status.RemainingCollectCount >= 1 ? FriendGiftState::Collect : FriendGiftState::CollectLimit;
            else if (sent)
                info.FriendGiftState =
                    status.RemainingSendCount != 0 ? FriendGiftState::SendDisabled : FriendGiftState::SendLimit;
            else
                info.FriendGiftState =
                    status.RemainingSendCount != 0 ? FriendGiftState::Send : FriendGiftState::SendLimit;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

bool FriendsManager::CanSendOrCollect() const
{
    if (!_services.Session)
        return false;
    const std::int64_t first = _services.Session->GetFirstPlayedGameTimeOnToday();
    const DateTime now = DateTime::Now();
    // A time of 0 is replaced by now, so the gap is 0 hours and the game count alone decides. With
    // 3 games, a first game 23 hours ago still passes and one 24 hours ago does not.
    const DateTime reference = first == 0 ? now : DateTime::FromUnixSeconds(first).ToLocalTime();
    const double hours = (now - reference).TotalHours();
    return _services.Session->PlayedGameCountInToday() >= GamesBeforeGifts && hours < 24;
}

// Listeners are not told of the emptied list. The sort type, invite reward and update time stay;
// the old time has no effect while the list is empty, because RequestFriendsList then sends
// anyway.
void FriendsManager::Clear()
{
    _friendsList.clear();
    LoadBlockedUsers();
    _friendAddRequests.clear();
    _incomingFriendAddRequests.clear();
    CancelPending(_multipleCollectRequestTcs);
    CancelPending(_multipleSendRequestTcs);
    CancelPending(_friendGiftChipStatusTcs);
    CancelAll(_sendChipGiftRequests);
    CancelAll(_collectChipGiftRequests);
    // A list request of the signed-out user would otherwise block every request of the next one.
    CancelFriendsListRequest();
    // The day's gifts and the request waiting for an answer were the signed-out user's.
    _giftStatus.reset();
    _hasConsumedAllCollectAndSend = false;
    _currentWaitingFriendUid = 0;
}

void FriendsManager::Dispose()
{
    _onFriendListUpdated.Clear();
    Clear();
}

// Units are tried from the largest down and fractions are cut off: 400 days give 1 year, 364 days
// 12 months (364 / 30), 45 days 1 month and 90 minutes 1 hour. Less than a second gives 0 seconds.
std::pair<int, std::string_view> FriendInfoModel::LastSeenUnit(std::int64_t milliseconds)
{
    const TimeSpan span = TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
    const int days = span.Days();
    if (days > 364)
        return {days / 365, "last_seen_year"};
    if (days > 29)
        return {days / 30, "last_seen_month"};
    if (days >= 1)
        return {days, "last_seen_day"};
    if (span.Hours() >= 1)
        return {span.Hours(), "last_seen_hour"};
    if (span.Minutes() >= 1)
        return {span.Minutes(), "last_seen_minute"};
    return {span.Seconds(), "last_seen_second"};
}

std::string FriendInfoModel::LastSeenTimeFormat() const
{
    // For 7,200,000 ms this yields 2 and last_seen_hour.
    const auto [amount, key] = LastSeenUnit(LastSeenInMilliseconds);
    return Util::LocalizedFormat("offline", Format("{0} {1}", amount, Util::Localized(key)));
}

} // namespace Quadrel::Core
