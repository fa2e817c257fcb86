/*
 * Files the server's rooms by lobby mode, keeps the room cards and head counts, and turns join,
 * create and card requests into tasks that later replies complete. Each request method stores a
 * pending completion source, takes its task and then sends; the matching On... method maps the
 * reply and completes that source. While a request is in flight, further callers share its task.
 * StartInterval drives a periodic refresh that works only between a connect and a disconnect, and
 * Clear cancels whatever is still waiting.
 */
#include "Core/Service/Rooms/RoomsService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Rooms/RoomCardIdExtension.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/PendingCompletion.h"
#include "Core/Utils/StableSort.h"

#include <algorithm>

namespace Quadrel::Core {

RoomsService::RoomsService(std::shared_ptr<IRequestService> requestService, std::shared_ptr<IRemoteLayer> remoteLayer,
                           std::shared_ptr<ITimingManager> timingManager, std::shared_ptr<UserModel> userModel) :
    _requestService(std::move(requestService)), _remoteLayer(std::move(remoteLayer)),
    _timingManager(std::move(timingManager)), _userModel(std::move(userModel))
{
    // The connected flag is set only by this subscription, so without a remote layer StartInterval
    // never starts a refresh.
    if (_remoteLayer) {
        _subscriptions.Add(_remoteLayer->OnConnected(), this, &RoomsService::OnConnected);
        _subscriptions.Add(_remoteLayer->OnDisconnected(), this, &RoomsService::OnDisconnected);
    }
}

RoomsService::RoomsService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    RoomsService(locator.Get<IRequestService>(), locator.Get<IRemoteLayer>(), locator.Get<ITimingManager>(),
                 locator.Get<UserModel>())
{}

void RoomsService::OnDisconnected()
{
    // The flag drops before Clear cancels the waiters, so code that reacts to a cancellation by
    // calling StartInterval finds no connection and starts nothing.
    _connected = false;
    Clear();
}

void RoomsService::StartInterval()
{
    // The old interval goes first, so repeated calls leave one refresh running rather than
    // several. Called while disconnected, this only stops the old one.
    if (_interval)
        _interval->Dispose();
    _interval.reset();
    if (_connected && _timingManager)
        _interval = _timingManager->SetInterval(RefreshInterval, Weak(this, &RoomsService::Refresh),
                                                IntervalOptions{.InvokeInStart = true});
}

void RoomsService::StopInterval()
{
    Logger::Debug("[RoomService]::StopInterval:");
    if (_interval)
        _interval->Dispose();
    _interval.reset();
}

void RoomsService::Refresh()
{
    // Guards a tick that arrives after the connection has dropped; nothing is sent then.
    if (!_connected)
        return;
    _requestService->SendGetRooms();
    // Unforced, so a card reply slower than the refresh period keeps its request and waiters
    // instead of being cancelled by the next tick.
    RequestRoomCardInfo(false);
}

// Finds the list of a mode, or appends an empty one. The reference points into a vector, so a
// later call that adds another mode can invalidate it; use it at once, as the callers here do.
RoomList& RoomsService::ListOf(RoomsByMode& map, MenuItemType type)
{
    for (auto& [mode, rooms] : map)
        if (mode == type)
            return rooms;
    return map.emplace_back(type, RoomList()).second;
}

const RoomList* RoomsService::FindList(const RoomsByMode& map, MenuItemType type)
{
    for (const auto& [mode, rooms] : map)
        if (mode == type)
            return &rooms;
    // Null means that no room was ever filed under the mode. Unlike ListOf, a lookup here adds no
    // entry.
    return nullptr;
}

// Adds a room to the joinable list of a mode. Continuous-play rooms are kept out even when CanJoin
// is set, so HasAnyRoomForJoin is false for modes that hold nothing else.
void RoomsService::OfferJoinable(MenuItemType type, const RoomModelPtr& room)
{
    if (room->CanJoin && !room->ContinuousPlayRoom())
        ListOf(_joinableRooms, type).push_back(room);
}

// Replaces both maps with the given rooms, skipping null entries so that the other methods can
// dereference stored rooms without a check.
void RoomsService::SetRooms(const RoomList& rooms)
{
    _rooms.clear();
    _joinableRooms.clear();
    for (const RoomModelPtr& room : rooms) {
        if (!room)
            continue;
        // The special test comes first: a special room that is also a continuous-play room is
        // filed under SpecialRooms alone.
        if (RoomModel::IsSpecialRoom(room->Id)) {
            ListOf(_rooms, MenuItemType::SpecialRooms).push_back(room);
            OfferJoinable(MenuItemType::SpecialRooms, room);
        } else if (room->ContinuousPlayRoom()) {
            // Both modes hold the same room object, so a change made through one list shows in the
            // other.
            ListOf(_rooms, MenuItemType::ContinuousPlay).push_back(room);
            ListOf(_rooms, MenuItemType::WatchAndPlay).push_back(room);
        } else {
            ListOf(_rooms, MenuItemType::ClassicRooms).push_back(room);
            OfferJoinable(MenuItemType::ClassicRooms, room);
        }
    }
    _onRoomsUpdated.RaiseGuarded();
}

// Copies new values into the stored room objects, so whoever holds such a pointer sees them too.
// Rooms are matched by id; an update for an id that is not stored is ignored, and no room changes
// its mode here.
void RoomsService::UpdateRooms(const RoomList& updatedRooms)
{
    // Joinable rooms are collected again from nothing. A stored room that the update leaves out
    // stays in its mode's list but is not offered for joining until a later update or SetRooms
    // brings it back.
    _joinableRooms.clear();
    for (auto& [mode, rooms] : _rooms) {
        for (const RoomModelPtr& stored : rooms) {
            const auto found = std::ranges::find_if(
                updatedRooms, [&](const RoomModelPtr& room) { return room && room->Id == stored->Id; });
            if (found == updatedRooms.end())
                continue;
            const RoomModel& update = **found;
            stored->Name = update.Name;
            stored->Priority = update.Priority;
            stored->MaxCost = update.MaxCost;
            stored->Users = update.Users;
            stored->MinCost = update.MinCost;
            stored->CanJoin = update.CanJoin;
            stored->MinChips = update.MinChips;
            stored->MaxChips = update.MaxChips;
            stored->MinBoughtChips = update.MinBoughtChips;
            stored->Commission = update.Commission;
            stored->LogicRuleEqualToAnd = update.LogicRuleEqualToAnd;
            stored->MinLevel = update.MinLevel;
            stored->MaxLevel = update.MaxLevel;
            OfferJoinable(mode, stored);
        }
    }
    _onRoomsUpdated.RaiseGuarded();
}

RoomList RoomsService::GetRooms(MenuItemType itemType) const
{
    const RoomList* rooms = FindList(_rooms, itemType);
    // The caller gets its own list, but the rooms in it are shared with this service. A mode
    // without rooms gives an empty list.
    return rooms ? *rooms : RoomList();
}

RoomList RoomsService::GetJoinableRooms(MenuItemType itemType) const
{
    const RoomList* rooms = FindList(_joinableRooms, itemType);
    return rooms ? *rooms : RoomList();
}

bool RoomsService::HasAnyRoomForJoin(MenuItemType itemType) const
{
    const RoomList* rooms = FindList(_joinableRooms, itemType);
    return rooms && !rooms->empty();
}

RoomModelPtr RoomsService::GetRoomById(std::int32_t roomId) const
{
    // A continuous-play room is listed under two modes, but both entries are the same object, so
    // the first match is enough.
    for (const auto& [mode, rooms] : _rooms)
        for (const RoomModelPtr& room : rooms)
            if (room->Id == roomId)
                return room;
    return nullptr;
}

std::int64_t RoomsService::GetActiveUserCount(MenuItemType menuItemType) const
{
    const auto found = _userCounts.find(RoomCardIdExtension::GetRoomCardId(menuItemType));
    // Counts are kept per card, so the mode is first mapped to its card id. A card that no reply
    // has counted yet gives 0.
    return found == _userCounts.end() ? 0 : found->second;
}

// Joins the request in flight, or sends a new one. With forced set, the old request is cancelled
// first, so its waiters see a cancellation and not the new reply.
Task<RoomCardList> RoomsService::RequestRoomCardInfo(bool forced)
{
    if (forced)
        KillRoomCardRequest();
    if (InFlight(_pendingCards)) {
        Logger::Debug("[RoomService]::Already requested room card info");
        return _pendingCards->GetTask();
    }
    _pendingCards.emplace();
    // The reply may complete the task inside the send; take it first.
    auto task = _pendingCards->GetTask();
    _requestService->SendRoomCardInfo();
    return task;
}

Task<RoomCardList> RoomsService::GetRoomCardsAsync()
{
    // A request in flight wins over the stored cards, so the caller gets the newer reply. An empty
    // stored list counts as nothing stored and leads to a request.
    if (InFlight(_pendingCards))
        return _pendingCards->GetTask();
    if (_roomCards && !_roomCards->empty())
        return Task<RoomCardList>::FromResult(*_roomCards);
    return RequestRoomCardInfo(false);
}

void RoomsService::KillRoomCardRequest()
{
    Logger::Debug("[RoomService]::KillRoomCardRequest");
    CancelPending(_pendingCards);
}

void RoomsService::OnRoomInfoReceived(RoomCardList cards)
{
    // Orders 2, null, 1 become null, 1, 2, as a missing card sorts as 0. Sorting before the
    // comparison puts both lists in display order, and cards with equal Order keep the order of
    // the reply.
    StableSort(cards.begin(), cards.end(), {}, [](const RoomCardPtr& card) { return card ? card->Order : 0; });
    // The first reply has nothing to compare with, so it raises no change event; its cards reach
    // callers through the pending task.
    const bool changed = _roomCards && !_cardComparer.SameLists(*_roomCards, cards);
    _roomCards = std::move(cards);
    if (changed) {
        Logger::Debug("[RoomService]:: OnRoomInfoReceived , room cards data changed");
        _onRoomCardsInfoChanged.RaiseGuarded();
    }
    // The total is counted anew from the regular cards of this reply: 120 and 80 users give 200.
    // Null cards and other card types fail the cast and add nothing.
    _totalCcu = 0;
    for (const RoomCardPtr& card : *_roomCards) {
        if (const auto* regular = dynamic_cast<const RegularRoomCard*>(card.get())) {
            _userCounts[regular->CardId] = regular->UserCount;
            _totalCcu += regular->UserCount;
        }
    }
    // Completed last, so code that resumes on the task finds the cards, counts and total already
    // stored.
    CompletePending(_pendingCards, *_roomCards);
}

Task<JoinRoomResult> RoomsService::JoinRoom(std::int32_t roomId)
{
    // A join in flight answers every caller, whatever room id they pass; no second request goes
    // out.
    if (InFlight(_pendingJoin))
        return _pendingJoin->GetTask();
    // A room that is unknown, or has no bet ranges, cannot say what to ask for: nothing is sent or kept pending.
    const RoomModelPtr room = GetRoomById(roomId);
    if (!room || !room->FilterOptions || room->FilterOptions->Bets.empty()) {
        Logger::Error("[RoomService]::JoinRoom, room {0} is unknown or has no bet ranges", roomId);
        return Task<JoinRoomResult>::FromResult(JoinRoomResult::GenericError);
    }
    _pendingJoin.emplace();
    auto task = _pendingJoin->GetTask();
    // The bet option must be chosen from the user's chips before the current range is read below.
    // Without a user model the choice is made for 0 chips.
    room->SetBetOptionIndexByUserChips(_userModel ? _userModel->Chips() : 0);
    const BetRange range = room->FilterOptions->GetCurrentBetRange();
    _requestService->SendJoinRoom(roomId, range.Min, range.Max);
    return task;
}

void RoomsService::OnJoinRoomResulted(std::int32_t code)
{
    // Code 1 gives RoomClosed, while 5 names no member and gives GenericError.
    const JoinRoomResult result = EnumFromCode(code, JoinRoomResult::GenericError);
    CompletePending(_pendingJoin, result);
}

Task<CreateTableStatus> RoomsService::CreateTable(std::string name, std::int32_t playerCount, std::int64_t bet)
{
    if (InFlight(_pendingCreate))
        return _pendingCreate->GetTask();
    _pendingCreate.emplace();
    auto task = _pendingCreate->GetTask();
    // The request takes the bet before the player count, the reverse of this method's own
    // parameters. Both are integers, so a swap would still compile.
    _requestService->SendCreateTable(std::move(name), bet, playerCount);
    return task;
}

void RoomsService::OnCreateTableResulted(std::int32_t code)
{
    const CreateTableStatus result = EnumFromCode(code, CreateTableStatus::GenericError);
    // Listeners run before the task completes, so a CreateTable call from a listener still gets
    // the task of this request.
    _onCreateTableResult.RaiseGuarded(result);
    CompletePending(_pendingCreate, result);
}

// Leaves the connected flag alone, so after a sign-out on a live connection StartInterval works
// again without a reconnect. The interval goes first because a refresh would open a new card
// request.
void RoomsService::Clear()
{
    if (_interval)
        _interval->Dispose();
    _interval.reset();
    CancelPending(_pendingCreate);
    CancelPending(_pendingCards);
    CancelPending(_pendingJoin);
}

} // namespace Quadrel::Core
