/*
 * Declares the lobby's room service, which holds server state pushed in through SetRooms,
 * UpdateRooms and the On... reply handlers, and hands it out through getters, events and tasks.
 * Rooms live in per-mode lists whose entries are shared pointers, and the joinable lists are a
 * subset derived from them. Each kind of request has one pending slot, so at most one join, one
 * table creation and one card request wait at a time. A connect only sets a flag; the periodic
 * refresh starts when StartInterval is called afterwards.
 */
#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"
#include "Core/Model/Rooms/RoomCardBaseEqualityComparer.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <map>
#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IRemoteLayer;
class IRequestService;
class ITimingManager;
class UserModel;

/// The rooms and cards of the lobby. A dropped connection and the sign-out cancel every request in flight and stop
/// the refresh; the lists stay until the next authentication replaces them.
class RoomsService final : public IRoomsService, public IClearable
{
public:
    // Each tick asks for both the rooms and the room cards, so a running refresh sends up to two
    // requests every ten seconds.
    static constexpr TimeSpan RefreshInterval = TimeSpan::FromSeconds(10);

    RoomsService(std::shared_ptr<IRequestService> requestService, std::shared_ptr<IRemoteLayer> remoteLayer,
                 std::shared_ptr<ITimingManager> timingManager, std::shared_ptr<UserModel> userModel);
    explicit RoomsService(const Pellacor::ServiceLocating::IServiceLocator& locator);

    // Takes the cards by value because the list is sorted in place and then kept.
    void OnRoomInfoReceived(RoomCardList cards) override;
    Task<RoomCardList> RequestRoomCardInfo(bool forced) override;
    Task<RoomCardList> GetRoomCardsAsync() override;
    Task<CreateTableStatus> CreateTable(std::string name, std::int32_t playerCount, std::int64_t bet) override;
    Event<>& OnRoomsUpdated() override { return _onRoomsUpdated; }
    MenuItemType SelectedItemType() const override { return _selectedItemType; }
    void SetSelectedItemType(MenuItemType type) override { _selectedItemType = type; }
    std::int64_t TotalCcu() const override { return _totalCcu; }
    // A count set here holds until the next card reply, which computes the total anew.
    void SetTotalCcu(std::int64_t count) override { _totalCcu = count; }
    void SetRooms(const RoomList& rooms) override;
    void UpdateRooms(const RoomList& updatedRooms) override;
    // Uses the selected mode. The selection starts as None, under which no room is filed, so the
    // result is empty until a mode is selected.
    RoomList GetRooms() const override { return GetRooms(_selectedItemType); }
    RoomList GetRooms(MenuItemType itemType) const override;
    void StartInterval() override;
    void StopInterval() override;
    std::int64_t GetActiveUserCount(MenuItemType menuItemType) const override;
    // Holds no value before the first card reply; a reply without cards gives an empty list
    // instead. The reference follows later replies, so copy the list to keep a snapshot.
    const std::optional<RoomCardList>& GetRoomCards() const override { return _roomCards; }
    bool HasAnyRoomForJoin(MenuItemType itemType) const override;
    RoomList GetJoinableRooms(MenuItemType itemType) const override;
    void OnCreateTableResulted(std::int32_t code) override;
    Event<CreateTableStatus>& OnCreateTableResult() override { return _onCreateTableResult; }
    Task<JoinRoomResult> JoinRoom(std::int32_t roomId) override;
    void OnJoinRoomResulted(std::int32_t code) override;
    RoomModelPtr GetRoomById(std::int32_t roomId) const override;
    // Only passes the news on to listeners; no room or pending request changes.
    void HandleTableClosed() override { _onTableClosed.RaiseGuarded(); }
    Event<>& OnTableClosed() override { return _onTableClosed; }
    void KillRoomCardRequest() override;
    Event<>& OnRoomCardsInfoChanged() override { return _onRoomCardsInfoChanged; }
    void JoinError(JoinTableError code, std::string gameType) override { _onJoinError.RaiseGuarded(code, gameType); }
    Event<JoinTableError, std::string>& OnJoinError() override { return _onJoinError; }

    void Clear() override;

private:
    /// The game modes in the order in which they were first filled, each with its rooms.
    using RoomsByMode = std::vector<std::pair<MenuItemType, RoomList>>;

    static RoomList& ListOf(RoomsByMode& map, MenuItemType type);
    static const RoomList* FindList(const RoomsByMode& map, MenuItemType type);
    void OfferJoinable(MenuItemType type, const RoomModelPtr& room);
    // Does not restart the refresh that a disconnect stopped; StartInterval has to be called again
    // after a reconnect.
    void OnConnected() { _connected = true; }
    void OnDisconnected();
    void Refresh();

    std::shared_ptr<IRequestService> _requestService;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<ITimingManager> _timingManager;
    std::shared_ptr<UserModel> _userModel;

    Event<> _onTableClosed;
    Event<> _onRoomsUpdated;
    Event<CreateTableStatus> _onCreateTableResult;
    Event<> _onRoomCardsInfoChanged;
    Event<JoinTableError, std::string> _onJoinError;

    MenuItemType _selectedItemType = MenuItemType::None;
    std::int64_t _totalCcu = 0;
    // Holds no null rooms, which SetRooms filters out. A continuous-play room appears under two
    // modes as one shared object.
    RoomsByMode _rooms;
    // Users per card, written from the regular cards of each reply and read through
    // GetActiveUserCount.
    std::map<RoomCardId, std::int64_t> _userCounts;
    // Emptied and refilled by both SetRooms and UpdateRooms. It holds the same room objects as the
    // lists above, never copies.
    RoomsByMode _joinableRooms;
    // This slot and the two below are filled just before their request is sent. The reply
    // completes the source, and Clear cancels it.
    std::optional<TaskCompletionSource<CreateTableStatus>> _pendingCreate;
    std::optional<TaskCompletionSource<RoomCardList>> _pendingCards;
    std::optional<TaskCompletionSource<JoinRoomResult>> _pendingJoin;
    // No value means that no reply has come yet, which is how the first reply is told from a
    // changed one.
    std::optional<RoomCardList> _roomCards;
    // Set while a refresh runs. It is disposed before being reset, as dropping the pointer alone
    // is not relied on to stop the timer.
    std::shared_ptr<IDisposable> _interval;
    bool _connected = false;
    RoomCardBaseEqualityComparer _cardComparer;

    /// The connection's changes, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
