#pragma once

#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Lobby/ISelectRoomListener.h"
#include "Core/View/Interface/Lobby/ISelectRoomView.h"
#include "Core/View/Interface/Lobby/RoomLockReason.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

class CurrentRoomModel;
class IBasicPopupManager;
class IRequestService;
class IRoomsService;
class UserModel;

/// What locks a room for the user, with the localised title and description that explain it.
struct RoomLock
{
    RoomLockReason Reason = RoomLockReason::None;
    std::string Title;
    std::string Description;
};

/// The room selection card: steps through the rooms of one card kind, shows whether the user may enter the room at
/// hand and why not, and joins it, after which the room's table list takes over.
class SelectRoomController final : public DisposableBaseController<SelectRoomControllerData>,
                                   public ISelectRoomController,
                                   public ISelectRoomListener
{
public:
    SelectRoomController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    /// Takes the open data and gathers the rooms to show; without rooms the card does not open.
    void SetControllerData(std::optional<SelectRoomControllerData> data) override;
    bool IsPreconditionsSatisfied() const override { return !_rooms.empty(); }

    /// The lock of `room` for a user with these chips, bought chips and level. Only meaningful for a room that the
    /// server marks as not joinable.
    static RoomLock LockOf(const RoomModel& room, std::int64_t chips, std::int64_t boughtChips, std::int32_t level);

    void OnAcceptButtonPressed() override;
    void OnCloseButtonPressed() override;
    void OnPrevRoomButtonPressed() override;
    void OnNextRoomButtonPressed() override;
    void OnFindOpponentButtonPressed() override;
    void OnStoreButtonPressed() override;

    /// The room on show, or null before the card is open.
    RoomModelPtr ShownRoom() const;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    Task<> Join(RoomModelPtr room);
    void RefreshView();
    void AskForFreshFigures();
    void Step(int by);
    void Close();
    void ShowGenericError();

    std::shared_ptr<CurrentRoomModel> _currentRoomModel;
    std::shared_ptr<IRoomsService> _roomsService;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<IRequestService> _requestService;
    std::vector<RoomModelPtr> _rooms;
    int _index = 0;
    MenuItemType _openSource = MenuItemType::None;
    bool _isFromRoomCard = false;
    bool _askedForFreshFigures = false;
};

} // namespace Quadrel::Core
