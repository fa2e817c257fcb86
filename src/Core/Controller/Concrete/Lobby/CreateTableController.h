#pragma once

#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/View/Interface/Lobby/ICreateTableListener.h"
#include "Core/View/Interface/Lobby/ICreateTableView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class IBasicPopupManager;
class StoreData;
class UserModel;

/// The private table popup: the player picks a stake (and, in the `Plus` room, the seat count) and a new table is
/// made in the current room, or, from the main screen, in one of the joinable rooms of a kind, which is joined first.
/// It stays open after a refusal, so that the player can change the stake.
class CreateTableController final : public DisposableBaseController<CreateTableControllerData>,
                                    public ICreateTableController,
                                    public ICreateTableListener,
                                    public IBackButtonClickable
{
public:
    static constexpr std::int32_t MinPlayer = 2;
    static constexpr std::int32_t MaxPlayer = 4;
    /// The table name that the game server expects of this client.
    static constexpr const char* TableName = "and";

    CreateTableController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    /// Needs open data and at least one room: the current one, or the joinable rooms of the source's kind.
    bool IsPreconditionsSatisfied() const override;
    void OnAndroidBack() override { OnCloseRequested(); }

    void OnCreateRequested() override;
    void OnCloseRequested() override;
    void OnBetOptionChanged(std::int64_t stake) override { _stake = stake; }
    void OnPlayerCountChanged(int index) override { _playerCount = std::min(index + MinPlayer, MaxPlayer); }
    void OnPrevTableButtonPressed() override;
    void OnNextTableButtonPressed() override;

    std::int64_t Stake() const { return _stake; }
    std::int32_t PlayerCount() const { return _playerCount; }
    const RoomModelPtr& ShownRoom() const;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    bool FromMainScreen() const;
    void Refresh();
    Task<> Create();
    void OnCreateResult(const Task<CreateTableStatus>& result);
    void ShowNotEnoughPopup();
    void ShowGenericErrorPopup();

    std::shared_ptr<CurrentRoomModel> _currentRoomModel;
    std::shared_ptr<IRoomsService> _roomsService;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<ActiveGameModel> _activeGameModel;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<StoreData> _storeData;

    /// Rebuilt by the precondition of each opening.
    mutable RoomList _rooms;
    MenuItemType _source = MenuItemType::None;
    int _index = 0;
    std::int64_t _stake = 0;
    std::int32_t _playerCount = MaxPlayer;
};

} // namespace Quadrel::Core
