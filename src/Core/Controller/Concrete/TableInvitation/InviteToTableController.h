#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/TableInvitation/IInviteToTableListener.h"
#include "Core/View/Interface/TableInvitation/IInviteToTableView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class IBasicPopupManager;
class IFriendsManager;
class IInvitePlayersService;
class ILocalTrackingService;
class IRequestService;
class ITrackService;
class UserModel;
struct TablePlayer;

/// The key under which the game context registers the invite screen.
class IInviteToTableController : public virtual Object
{};

/// The invite screen of a classic table, opened from an empty seat: the room's players and the online friends who
/// may sit here, kept fresh every 3 s between hands while the screen is open. An invitation is sent at once and
/// remembered for the app's run, so that player is not offered again.
class InviteToTableController final : public DisposableBaseController<>,
                                      public IInviteToTableController,
                                      public IInviteToTableListener,
                                      public IBackButtonClickable
{
public:
    InviteToTableController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~InviteToTableController() override;

    Task<> Hide() override;

    void OnInvitePressed(std::int64_t uid) override;
    void OnRemovePressed(std::int64_t uid) override;
    void OnTabChanged(InviteTableType type) override;
    void OnClosePressed() override;
    void OnAndroidBack() override { OnClosePressed(); }

    InviteTableType CurrentTab() const { return _currentTab; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void RebuildFriends();
    void RemoveFriend(std::int64_t uid);
    void OnPlayerJoined(const std::shared_ptr<TablePlayer>& player);
    void OnPlayerLeft(const std::shared_ptr<TablePlayer>& player);

    std::shared_ptr<IInvitePlayersService> _service;
    std::shared_ptr<InviteTablePlayers> _players;
    std::shared_ptr<ActiveGameModel> _activeGame;
    std::shared_ptr<CurrentRoomModel> _room;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<UserModel> _user;
    InviteTableType _currentTab = InviteTableType::Room;
};

} // namespace Quadrel::Core
