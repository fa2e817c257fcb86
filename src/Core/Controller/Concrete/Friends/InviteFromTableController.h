#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Model/TableInvitation/InviteFromTableQueue.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/View/Interface/Friends/IInviteFromTableListener.h"
#include "Core/View/Interface/Friends/IInviteFromTableView.h"
#include "Runtime/Handle.h"
#include "Runtime/TimeSpan.h"

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class IBasicPopupManager;
class IFriendsManager;
class ILoadingController;
class ILocalTrackingService;
class IRequestService;
class ISessionService;
class ITrackService;
class UserModel;

/// The key under which the menu context registers the incoming invitation popup.
class IInviteFromTableController : public virtual Object
{};

/// Shows the invitations to tables that reach the player in a room's table list, one at a time and oldest first.
/// Joining sends the acceptance and waits for the table; when none comes in time the table has closed.
class InviteFromTableController final : public BaseController<>,
                                        public IInviteFromTableController,
                                        public IInviteFromTableListener
{
public:
    static constexpr TimeSpan JoinTimeout = TimeSpan::FromSeconds(7);

    InviteFromTableController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~InviteFromTableController() override;

    void OnAcceptPressed() override;
    void OnClosePressed() override;
    void Dispose() override;

    bool IsBusy() const { return _busy; }
    const std::optional<InviteFromTableModel>& Shown() const { return _shown; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void ShowNext();
    void OnGameInitCompleted();
    void ShowTableClosed();
    void CloseSelf();
    bool IsInviterFriend() const;
    void Track(std::string counter, std::string phylum, std::string className, std::string family,
               std::string attribute) const;
    void TrackAnswer(std::string phylum) const;

    std::shared_ptr<InviteFromTableQueue> _queue;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<ActiveGameModel> _activeGame;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<CurrentRoomModel> _room;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ISessionService> _session;
    std::optional<InviteFromTableModel> _shown;
    bool _busy = false;
    bool _joined = false;
    /// The queue's invitations, heard until the disposal.
    Subscriptions _invitations;
    /// The start of the game that an accepted invitation leads to, heard from the load until the unload or the start.
    Subscriptions _gameInit;
};

} // namespace Quadrel::Core
