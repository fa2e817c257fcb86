#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/View/Interface/Friends/IFriendRequestIncomingListener.h"
#include "Core/View/Interface/Friends/IFriendRequestIncomingPopupView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IFriendsManager;
class ILocalTrackingService;
class IRequestService;
class ITrackService;
class UserModel;

/// The key under which the game context registers the incoming friend request popup.
class IFriendRequestIncomingController : public virtual Object
{};

/// Shows the friend requests that reach the player at a table, one at a time and oldest first, and sends the
/// player's answer to the game server. A request that comes while one is shown waits in the friends manager and
/// comes up once the shown one is answered.
class FriendRequestIncomingController final : public BaseController<>,
                                              public IFriendRequestIncomingController,
                                              public IFriendRequestIncomingListener
{
public:
    FriendRequestIncomingController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~FriendRequestIncomingController() override;

    void OnButtonPressed(bool isAccepted) override;
    void Dispose() override;

    bool IsBusy() const { return _busy; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override { ShowNext(); }
    void OnViewUnloadStarted() override;

private:
    void OnInComingFriendReceived();
    void ShowNext();
    void Track(std::string counter, std::string className, std::string family) const;
    void Unsubscribe();

    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<UserModel> _user;
    FriendPtr _shown;
    bool _busy = false;
    /// The friend requests that arrive, heard until the first unload or the disposal.
    Subscriptions _incoming;
};

} // namespace Quadrel::Core
