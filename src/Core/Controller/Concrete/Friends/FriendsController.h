#pragma once

#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Service/Friends/FriendsScreenLoad.h"
#include "Core/Utils/Events/Error.h"
#include "Core/View/Interface/Friends/IFriendsListener.h"
#include "Core/View/Interface/Friends/IFriendsView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class IBasicPopupManager;
class ICampaignService;
class ICurrencyAnimationService;
class IFacebookService;
class IFriendsManager;
class IInviteService;
class ILoadingController;
class ILoginService;
class ITransitionManager;
class ILocalTrackingService;
class IRequestService;
class ISessionService;
class ITrackService;
class ProfileOpener;
class UserModel;
class VuredModel;

/// The friends panel of the main screen and the lobbies: the friends with their chip gifts of the day, joining a
/// friend's table, a friend's profile, sharing an invitation and the order of the list. Gifts open after three
/// games in the day; each successful one offers the send-and-collect popup.
class FriendsController final : public DisposableBaseController<>,
                                public IFriendsController,
                                public IFriendsListener,
                                public IBackButtonClickable
{
public:
    FriendsController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~FriendsController() override;

    void OnFriendPermissionRequestPressed() override;
    void OnFacebookLoginPressed() override;
    void OnCloseAction() override;
    void OnJoinPressed(const FriendInfoModel& friendInfo) override;
    void OnDetailPressed(const FriendInfoModel& friendInfo) override;
    void OnSendPressed(const FriendInfoModel& friendInfo) override;
    void OnCollectPressed(const FriendInfoModel& friendInfo) override;
    void OnShareButtonPressed() override;
    void OnSortButtonToggled(FriendSortType type) override;
    void OnAndroidBack() override { OnCloseAction(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    Task<std::optional<ViewData>> Load();
    void RefreshContent();
    bool GiftsAllowed();
    void ShowError(const ErrorPtr& error);
    void ShowMessage(const std::string& key);
    /// Whether the player signed in through the social network: only then is there a friend list to ask for.
    bool SignedInSocially() const;
    void OfferSendAndCollect();

    std::shared_ptr<ActiveGameModel> _activeGame;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IFacebookService> _socialNetwork;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<CurrentRoomModel> _room;
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IInviteService> _invite;
    std::shared_ptr<ICampaignService> _campaigns;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimations;
    std::shared_ptr<ILoginService> _login;
    std::shared_ptr<ISessionService> _session;
    /// Held weakly: the manager holds the context, which holds this.
    Handle<ITransitionManager> _transitions;
    std::shared_ptr<ProfileOpener> _profileOpener;
    std::vector<FriendInfoModel> _shown;
    SingleLoad<std::optional<ViewData>> _load;
};

} // namespace Quadrel::Core
